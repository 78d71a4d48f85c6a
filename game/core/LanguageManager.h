#pragma once
/// Picks the text column by the device language and fills the UI text slots. The device
/// language is the running Application's (engine::Application::Language; "en" without
/// one): "cn", "zh", "zh-CN", "zh-Hans" are simplified Chinese, "tc", "zh-TW",
/// "zh-HK", "zh-Hant" traditional Chinese; anything else reads English.
#include <memory>
#include <string>

#include "game/core/Language.h"
#include "game/core/Singleton.h"

class LanguageManager : public Tarnwick::Singleton<LanguageManager> {
 public:
  /// Suffix of language-specific resources: "cn" for either Chinese, else "en".
  std::string language = "cn";

  /// A new column for the device language; sets language.
  std::unique_ptr<Language> GetLanguage();
  /// Fills every slot of LanguageConfig from the chosen column (missing rows: empty).
  void Init();

  bool IsCn() const;
  bool IsTraditional() const;
  bool IsSpanish() const;
  bool IsPortuguese() const;
  bool IsKorean() const;
  bool IsRu() const { return false; }
  bool IsDe() const { return false; }

  /// Separators for texts built from parts, in the chosen language: Chinese joins words
  /// without spaces and uses full-width punctuation.
  static std::string Space();  // " " or ""
  static std::string Colon();  // ": " or "："
  static std::string Comma();  // ", " or "，"

 private:
  friend class ::Singleton<LanguageManager>;
  LanguageManager() = default;
  static std::string Device();
};

/// Aircraft names (rows 121-170) and descriptions (rows 71-120) in the device language.
class PlaneConfig : public Tarnwick::Singleton<PlaneConfig> {
 public:
  std::string GetPlaneName(int lv);
  std::string GetPlaneDetail(int lv);

 private:
  friend class ::Singleton<PlaneConfig>;
  PlaneConfig() = default;
};
