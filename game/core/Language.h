#pragma once
/// A text column of the language table: GetTxt(i) is the column's text of row i - 1,
/// empty past the table.
#include <string>

#include "game/core/ConfigStructs.h"

class Language {
 public:
  virtual ~Language() = default;
  std::string GetTxt(int index) const;

 protected:
  virtual const std::string& Column(const LanguageStruct& row) const = 0;
};

class LanguageCn : public Language {
  const std::string& Column(const LanguageStruct& row) const override { return row.Cn; }
};
class LanguageTraditional : public Language {
  const std::string& Column(const LanguageStruct& row) const override { return row.TC; }
};
class LanguageEn : public Language {
  const std::string& Column(const LanguageStruct& row) const override { return row.En; }
};
// Columns the table does not have; they read English. The language choice never picks them.
class LanguageDe : public LanguageEn {};
class LanguageKo : public LanguageEn {};
class LanguagePt : public LanguageEn {};
class LanguageRu : public LanguageEn {};
class LanguageEs : public LanguageEn {};
