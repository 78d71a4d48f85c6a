/*
 * Maps the device's language code to one column of the language table and reads texts from it by
 * 1-based index. GetLanguage makes the choice and records it in language; Init copies that column
 * into the UI slots, and the separators follow the recorded value. The table must be loaded before
 * Init, or every slot is filled with empty text.
 */
#include "game/core/LanguageManager.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Application.h"
#include "game/core/GameGlobalData.h"
#include "game/core/LanguageConfig.h"

std::string Language::GetTxt(int index) const {
  const auto& rows = GameGlobalData::LanguageJson;
  if (index < 1 || index > static_cast<int>(rows.size())) return {};
  return Column(rows[index - 1]);
}

std::string LanguageManager::Device() {
  const engine::Application* app = engine::Application::CurrentOrNull();
  std::string code = app ? app->Language() : std::string("en");
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // With the lowering above, "zh_CN" and "zh-CN" both become "zh-cn", the form the tests below
  // compare with.
  std::replace(code.begin(), code.end(), '_', '-');
  return code;
}

bool LanguageManager::IsCn() const {
  std::string d = Device();
  return d == "cn" || d == "zh" || d == "zh-cn" || d == "zh-hans" || d == "zh-sg" ||
         d == "chinese" || d == "chinesesimplified";
}

bool LanguageManager::IsTraditional() const {
  std::string d = Device();
  return d == "tc" || d == "zh-tw" || d == "zh-hk" || d == "zh-hant" || d == "zh-mo" ||
         d == "chinesetraditional";
}

bool LanguageManager::IsSpanish() const {
  // A prefix test, so regional codes such as "es-mx" match too.
  return Device().rfind("es", 0) == 0;
}
bool LanguageManager::IsPortuguese() const {
  return Device().rfind("pt", 0) == 0;
}
bool LanguageManager::IsKorean() const {
  return Device().rfind("ko", 0) == 0;
}

std::unique_ptr<Language> LanguageManager::GetLanguage() {
  if (IsCn()) {
    language = "cn";
    return std::make_unique<LanguageCn>();
  }
  if (IsTraditional()) {
    // Traditional Chinese shares the "cn" resources and punctuation; only the text column differs.
    language = "cn";
    return std::make_unique<LanguageTraditional>();
  }
  language = "en";
  return std::make_unique<LanguageEn>();
}

void LanguageManager::Init() {
  std::unique_ptr<Language> column = GetLanguage();
  for (const auto& [index, slot] : LanguageConfig::Slots()) *slot = column->GetTxt(index);
}

std::string PlaneConfig::GetPlaneName(int lv) {
  if (lv < 1 || lv > 50) return "需要修改对应配置表的飞机名字";
  // Level 1 reads row 121 and level 50 row 170. Each call asks for the device language afresh.
  return LanguageManager::Instance().GetLanguage()->GetTxt(lv + 120);
}

std::string PlaneConfig::GetPlaneDetail(int lv) {
  if (lv < 1 || lv > 50) return "需要修改对应配置表的描述";
  return LanguageManager::Instance().GetLanguage()->GetTxt(lv + 70);
}

std::string LanguageManager::Space() {
  // Uses the last recorded choice, which is "cn" until GetLanguage first runs.
  return Instance().language == "cn" ? "" : " ";
}

std::string LanguageManager::Colon() {
  return Instance().language == "cn" ? "：" : ": ";
}

std::string LanguageManager::Comma() {
  return Instance().language == "cn" ? "，" : ", ";
}
