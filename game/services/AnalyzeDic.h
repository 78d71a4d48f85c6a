#pragma once
/// The analytics "dictionary": keys and values kept in the order they were added, which is
/// the order both analytics channels receive them in.
#include <string>
#include <utility>
#include <vector>

using AnalyzeDic = std::vector<std::pair<std::string, std::string>>;
