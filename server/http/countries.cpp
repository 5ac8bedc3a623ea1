/*
 * Turns a fixed table of countries into a JSON list, in the table's order, and works out each flag
 * from the country's code.
 */
#include "server/http/countries.h"

namespace tovali::server {
namespace {

// A dialling code is the root followed by one of the suffixes: "+9" and "71" make +971. Canada and
// the United States share the root "+1", so only their area codes tell them apart.
struct Country {
  std::string code;
  std::string name;
  std::string dialling_root;
  /// Several where the root is the whole country code and these are its area codes.
  std::vector<std::string> suffixes;
};

// Codes must be two capital letters, because flag_of counts from 'A'.
const std::vector<Country> countries = {
    {"AE", "United Arab Emirates", "+9", {"71"}},
    {"AU", "Australia", "+6", {"1"}},
    {"BD", "Bangladesh", "+8", {"80"}},
    {"BR", "Brazil", "+5", {"5"}},
    {"BT", "Bhutan", "+9", {"75"}},
    {"CA", "Canada", "+1", {"204", "416", "604"}},
    {"DE", "Germany", "+4", {"9"}},
    {"FR", "France", "+3", {"3"}},
    {"GB", "United Kingdom", "+4", {"4"}},
    {"ID", "Indonesia", "+6", {"2"}},
    {"IE", "Ireland", "+3", {"53"}},
    {"IN", "India", "+9", {"1"}},
    {"JP", "Japan", "+8", {"1"}},
    {"KE", "Kenya", "+2", {"54"}},
    {"LK", "Sri Lanka", "+9", {"4"}},
    {"MY", "Malaysia", "+6", {"0"}},
    {"NG", "Nigeria", "+2", {"34"}},
    {"NP", "Nepal", "+9", {"77"}},
    {"NZ", "New Zealand", "+6", {"4"}},
    {"PH", "Philippines", "+6", {"3"}},
    {"PK", "Pakistan", "+9", {"2"}},
    {"SG", "Singapore", "+6", {"5"}},
    {"US", "United States", "+1", {"201", "202", "212"}},
    {"ZA", "South Africa", "+2", {"7"}},
};

/// A flag is its country's code in regional-indicator letters, which start at U+1F1E6.
std::string flag_of(const std::string& code) {
  std::string flag;
  for (const char letter : code) {
    flag += "\xF0\x9F\x87";
    // Only the last of a letter's four UTF-8 bytes varies: "DE" ends in 0xA9 and 0xAA. 'Z' gives
    // 0xBF, the highest value that byte may have, so the first three stay the same for all
    // capitals.
    flag += static_cast<char>(0xA6 + letter - 'A');
  }
  return flag;
}

}  // namespace

Json country_list() {
  Json list = Json::array();
  for (const Country& country : countries) {
    list.push_back({{"name", {{"common", country.name}}},
                    {"cca2", country.code},
                    {"idd", {{"root", country.dialling_root}, {"suffixes", country.suffixes}}},
                    {"flag", flag_of(country.code)}});
  }
  return list;
}

}  // namespace tovali::server
