// The maker's name, notices and contact details, shown by the first screen, the About box and
// the maker page and printed by the maker page.
#pragma once

// The label of the rights lines, on the first screen and in the About box.
constexpr int kRightsLabel = 1122;

constexpr const char* MAKER_NAME = "Tavin Engineering";
constexpr const char* MAKER_RIGHTS_YEARS = "Copyright \u00a9 2009 - 2025";
constexpr const char* MAKER_RIGHTS_LINE = "All rights reserved.";
constexpr const char* MAKER_WARNING_LINE =
    "Warning: unauthorized reproduction or distribution of this program, or of any part of it, is subject "
    "to civil and criminal penalties.";

constexpr const char* MAKER_STREET = "100 Example Road, Suite 4";
constexpr const char* MAKER_CITY = "Anytown, AT 00000";
constexpr const char* MAKER_COUNTRY = "Exampleland";
constexpr const char* MAKER_PHONE_LINE = "Telephone :  +00 (0)00 000 0000";
constexpr const char* MAKER_EMAIL_LINE = "E-mail :  support@tavin-engineering.example";
constexpr const char* MAKER_WEB_LINE = "Web site :  www.tavin-engineering.example";

// The maker's pages the program opens.
constexpr const char* MAKER_HOME_PAGE = "https://www.tavin-engineering.example/";
constexpr const char* MAKER_UPDATE_PAGE = "https://www.tavin-engineering.example/omvik/updates";
