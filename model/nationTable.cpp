/*
 * Answers fixed questions about the 198 nations and eight regions from two constant tables built
 * into the program: a nation's name, three-letter code or adjective, a region's name, and a
 * nation's region number and flag position. A nation number is its row index plus one, and a
 * region number is its index in the region names plus one. Every lookup checks its number before
 * indexing and answers an out-of-range one with an empty text or 0, so no call reads outside the
 * arrays. No function keeps state, so calls may come in any order.
 */
#include "model/nationTable.h"

namespace {

// One row per nation in nation-number order. Rows 189 and 196 to 198 break the alphabetical run,
// so a nation's number comes from its position in the table, not from its name.
struct nationRow {
    // Full name, returned by nationText for kind 1.
    const char* name;
    // Three-letter code, returned by nationText for kind 2; for example nation 55 gives ENG.
    const char* code;
    // Adjective, returned for any other kind. It is empty for many nations (Azerbaijan, nation 11,
    // has none), so a valid nation can still yield an empty text.
    const char* adjective;
    // Region number from 1 to 8, read by regionName; for example Australia, nation 9, stores 8,
    // which regionName turns into Oceania.
    int8_t region;
    // Sheets in the table run from 17 to 20, so an int8_t holds them.
    int8_t flagSheet;
    // A cell of 0 alone does not mean the shared flag; only the pair with sheet 17 does. Egypt,
    // nation 53, has its own flag at sheet 18, cell 0.
    int8_t flagCell;
};

// By nation number, from 1. Cell 0 of sheet 17 also stands for every nation without a flag of its own.
const nationRow nations[198] = {
    {"Afghanistan", "AFG", "Afghan", 7, 17, 0}, // 1
    {"Albania", "ALB", "Albanian", 3, 17, 1}, // 2
    {"Algeria", "ALG", "Algerian", 5, 17, 2}, // 3
    {"Andorra", "AND", "Andorran", 3, 17, 0}, // 4
    {"Angola", "ANG", "Angolan", 5, 17, 3}, // 5
    {"Antigua and Barbuda", "ATG", "", 6, 17, 0}, // 6
    {"Argentina", "ARG", "Argentine", 6, 17, 4}, // 7
    {"Armenia", "ARM", "Armenian", 7, 17, 5}, // 8
    {"Australia", "AUS", "Australian", 8, 17, 6}, // 9
    {"Austria", "AUT", "Austrian", 4, 17, 7}, // 10
    {"Azerbaijan", "AZE", "", 7, 17, 8}, // 11
    {"The Bahamas", "BAH", "Bahamian", 6, 17, 0}, // 12
    {"Bahrain", "BHR", "", 7, 17, 0}, // 13
    {"Bangladesh", "BAN", "Bangladesh", 7, 17, 9}, // 14
    {"Barbados", "BRB", "", 6, 17, 0}, // 15
    {"Belarus", "BLR", "Belarusian", 1, 17, 10}, // 16
    {"Belgium", "BEL", "Belgian", 4, 17, 11}, // 17
    {"Belize", "BLZ", "Belizean", 6, 17, 0}, // 18
    {"Benin", "BEN", "", 5, 17, 12}, // 19
    {"Bhutan", "BHU", "", 7, 17, 0}, // 20
    {"Bolivia", "BOL", "Bolivian", 6, 17, 13}, // 21
    {"Bosnia", "BIH", "Bosnian", 3, 17, 14}, // 22
    {"Botswana", "BOT", "", 5, 17, 15}, // 23
    {"Brazil", "BRA", "Brazilian", 6, 17, 16}, // 24
    {"Brunei", "BRU", "Bruneian", 7, 17, 0}, // 25
    {"Bulgaria", "BUL", "Bulgarian", 1, 17, 17}, // 26
    {"Burkina Faso", "BFA", "", 5, 17, 18}, // 27
    {"Burma", "BUR", "", 7, 20, 36}, // 28: its own flag, not the shared one
    {"Burundi", "BDI", "", 5, 17, 19}, // 29
    {"Cambodia", "CAM", "Cambodian", 7, 17, 20}, // 30
    {"Cameroon", "CMR", "Cameroonian", 5, 17, 21}, // 31
    {"Canada", "CAN", "Canadian", 6, 17, 22}, // 32
    {"Cape Verde", "CPV", "", 5, 17, 23}, // 33
    {"Central African Republic", "CTA", "", 5, 17, 24}, // 34
    {"Chad", "CHA", "", 5, 17, 25}, // 35
    {"Chile", "CHI", "Chilean", 6, 17, 26}, // 36
    {"China", "CHN", "Chinese", 7, 17, 27}, // 37
    {"Colombia", "COL", "Colombian", 6, 17, 28}, // 38
    {"Comoros", "COM", "", 5, 17, 0}, // 39
    {"Congo", "CGO", "", 5, 17, 30}, // 40
    {"Costa Rica", "CRC", "Costa Rican", 6, 17, 31}, // 41
    {"Ivory Coast", "CIV", "Ivorian", 5, 17, 32}, // 42
    {"Croatia", "CRO", "Croatian", 3, 17, 33}, // 43
    {"Cuba", "CUB", "Cuban", 6, 17, 34}, // 44
    {"Cyprus", "CYP", "Cypriot", 7, 17, 35}, // 45
    {"Czech Republic", "CZE", "Czech", 1, 17, 36}, // 46
    {"Denmark", "DEN", "Danish", 2, 17, 37}, // 47
    {"Djibouti", "DJI", "", 5, 17, 0}, // 48
    {"Dominica", "DMA", "", 6, 17, 0}, // 49
    {"Dominican Republic", "DOM", "Dominican", 6, 17, 38}, // 50
    {"East Timor", "TLS", "", 7, 17, 0}, // 51
    {"Ecuador", "ECU", "Ecuadorian", 6, 17, 39}, // 52
    {"Egypt", "EGY", "Egyptian", 5, 18, 0}, // 53
    {"El Salvador", "SLV", "Salvadoran", 6, 18, 1}, // 54
    {"England", "ENG", "English", 2, 18, 2}, // 55
    {"Equatorial Guinea", "EQG", "", 5, 17, 0}, // 56
    {"Eritrea", "ERI", "Eritrean", 5, 18, 3}, // 57
    {"Estonia", "EST", "Estonian", 2, 18, 4}, // 58
    {"Ethiopia", "ETH", "Ethiopian", 5, 18, 5}, // 59
    {"Fiji", "FIJ", "", 8, 18, 7}, // 60
    {"Finland", "FIN", "Finnish", 2, 18, 8}, // 61
    {"France", "FRA", "French", 4, 18, 9}, // 62
    {"Gabon", "GAB", "", 5, 18, 10}, // 63
    {"Gambia", "GAM", "", 5, 18, 11}, // 64
    {"Georgia", "GEO", "Georgian", 7, 18, 12}, // 65
    {"Germany", "GER", "German", 4, 18, 13}, // 66
    {"Ghana", "GHA", "Ghanaian", 5, 18, 14}, // 67
    {"Greece", "GRE", "Greek", 3, 18, 15}, // 68
    {"Grenada", "GRN", "Grenadan", 6, 17, 0}, // 69
    {"Guatemala", "GUA", "Guatemalan", 6, 18, 16}, // 70
    {"Guinea", "GUI", "", 5, 18, 17}, // 71
    {"Guinea-Bissau", "GNB", "", 5, 18, 18}, // 72
    {"Guyana", "GUY", "", 6, 17, 0}, // 73
    {"Haiti", "HAI", "Haitian", 6, 18, 19}, // 74
    {"Honduras", "HON", "Honduran", 6, 18, 20}, // 75
    {"Hungary", "HUN", "Hungarian", 1, 18, 21}, // 76
    {"Iceland", "ISL", "Icelandic", 2, 18, 22}, // 77
    {"India", "IND", "Indian", 7, 18, 23}, // 78
    {"Indonesia", "IDN", "Indonesian", 7, 18, 24}, // 79
    {"Iran", "IRN", "Iranian", 7, 18, 25}, // 80
    {"Iraq", "IRQ", "Iraqi", 7, 18, 26}, // 81
    {"Ireland", "IRL", "Irish", 2, 18, 27}, // 82
    {"Israel", "ISR", "Israeli", 7, 18, 28}, // 83
    {"Italy", "ITA", "Italian", 3, 18, 29}, // 84
    {"Jamaica", "JAM", "Jamaican", 6, 18, 30}, // 85
    {"Japan", "JPN", "Japanese", 7, 18, 31}, // 86
    {"Jordan", "JOR", "Jordanian", 7, 18, 32}, // 87
    {"Kazakhstan", "KAZ", "Kazakhstani", 7, 18, 33}, // 88
    {"Kenya", "KEN", "Kenyan", 5, 18, 34}, // 89
    {"Kiribati", "KIR", "", 8, 17, 0}, // 90
    {"North Korea", "PRK", "North Korean", 7, 18, 35}, // 91
    {"South Korea", "KOR", "South Korean", 7, 18, 36}, // 92
    {"Kuwait", "KUW", "Kuwaiti", 7, 18, 37}, // 93
    {"Kyrgyzstan", "KGZ", "", 7, 17, 0}, // 94
    {"Laos", "LAO", "", 7, 17, 0}, // 95
    {"Latvia", "LVA", "Latvian", 2, 18, 38}, // 96
    {"Lebanon", "LIB", "Lebanese", 7, 18, 39}, // 97
    {"Lesotho", "LES", "", 5, 17, 0}, // 98
    {"Liberia", "LBR", "", 5, 19, 0}, // 99
    {"Libya", "LBY", "", 5, 19, 1}, // 100
    {"Liechtenstein", "LIE", "Liechtensteiner", 4, 19, 2}, // 101
    {"Lithuania", "LTU", "Lithuanian", 2, 19, 3}, // 102
    {"Luxembourg", "LUX", "Luxembourger", 4, 19, 4}, // 103
    {"Macedonia", "MKD", "Macedonian", 3, 19, 5}, // 104
    {"Madagascar", "MAD", "", 5, 17, 0}, // 105
    {"Malawi", "MWI", "", 5, 19, 6}, // 106
    {"Malaysia", "MAS", "Malaysian", 7, 19, 7}, // 107
    {"Maldives", "MDV", "", 7, 17, 0}, // 108
    {"Mali", "MLI", "", 5, 19, 8}, // 109
    {"Malta", "MLT", "Maltese", 3, 19, 9}, // 110
    {"Marshall Islands", "MHL", "", 8, 17, 0}, // 111
    {"Mauritania", "MTN", "", 5, 17, 0}, // 112
    {"Mauritius", "MRI", "", 5, 17, 0}, // 113
    {"Mexico", "MEX", "Mexican", 6, 19, 10}, // 114
    {"Micronesia", "FSM", "", 8, 17, 0}, // 115
    {"Moldova", "MDA", "Moldovan", 1, 19, 11}, // 116
    {"Monaco", "MON", "", 4, 17, 0}, // 117
    {"Mongolia", "MGL", "Mongolian", 7, 19, 12}, // 118
    {"Morocco", "MAR", "Moroccan", 5, 19, 14}, // 119
    {"Mozambique", "MOZ", "", 5, 19, 15}, // 120
    {"Namibia", "NAM", "", 5, 19, 16}, // 121
    {"Nauru", "NRU", "", 8, 17, 0}, // 122
    {"Nepal", "NEP", "Nepalese", 7, 17, 0}, // 123
    {"Netherlands", "NED", "Dutch", 4, 19, 17}, // 124
    {"New Zealand", "NZL", "New Zealander", 8, 19, 18}, // 125
    {"Nicaragua", "NCA", "Nicaraguan", 6, 19, 19}, // 126
    {"Niger", "NIG", "Nigerien", 5, 19, 20}, // 127
    {"Nigeria", "NGA", "Nigerian", 5, 19, 21}, // 128
    {"Northern Ireland", "NIR", "Northern Irish", 2, 19, 23}, // 129
    {"Norway", "NOR", "Norwegian", 2, 19, 22}, // 130
    {"Oman", "OMA", "", 7, 19, 24}, // 131
    {"Pakistan", "PAK", "Pakistani", 7, 19, 25}, // 132
    {"Palau", "PLW", "", 8, 17, 0}, // 133
    {"Panama", "PAN", "Panamanian", 6, 19, 26}, // 134
    {"Papua New Guinea", "PNG", "", 8, 17, 0}, // 135
    {"Paraguay", "PAR", "Paraguayan", 6, 19, 27}, // 136
    {"Peru", "PER", "Peruvian", 6, 19, 28}, // 137
    {"Philippines", "PHI", "Philippine", 7, 19, 29}, // 138
    {"Poland", "POL", "Polish", 1, 19, 30}, // 139
    {"Portugal", "POR", "Portuguese", 3, 19, 31}, // 140
    {"Qatar", "QAT", "", 7, 19, 32}, // 141
    {"Romania", "ROM", "Romanian", 1, 19, 33}, // 142
    {"Russia", "RUS", "Russian", 1, 19, 34}, // 143
    {"Rwanda", "RWA", "", 5, 19, 35}, // 144
    {"Saint Kitts and Nevis", "SKN", "", 6, 17, 0}, // 145
    {"Saint Lucia", "LCA", "", 6, 17, 0}, // 146
    {"Saint Vincent and the Grenadines", "VIN", "", 6, 17, 0}, // 147
    {"Samoa", "SAM", "", 8, 17, 0}, // 148
    {"San Marino", "SMR", "", 3, 19, 36}, // 149
    {"Sao Tome and Principe", "STP", "", 5, 17, 0}, // 150
    {"Saudi Arabia", "KSA", "Saudi Arabian", 7, 19, 37}, // 151
    {"Scotland", "SCO", "Scottish", 2, 19, 38}, // 152
    {"Senegal", "SEN", "Senegalese", 5, 19, 39}, // 153
    {"Serbia", "SRB", "Serbian", 3, 20, 0}, // 154
    {"Seychelles", "SEY", "", 5, 17, 0}, // 155
    {"Sierra Leone", "SLE", "", 5, 20, 1}, // 156
    {"Singapore", "SIN", "", 7, 20, 2}, // 157
    {"Slovakia", "SVK", "Slovakian", 1, 20, 3}, // 158
    {"Slovenia", "SVN", "Slovenian", 3, 20, 4}, // 159
    {"Solomon Islands", "SOL", "", 8, 17, 0}, // 160
    {"Somalia", "SOM", "Somali", 5, 20, 5}, // 161
    {"South Africa", "RSA", "South African", 5, 20, 6}, // 162
    {"Spain", "ESP", "Spanish", 3, 20, 7}, // 163
    {"Sri Lanka", "SRI", "", 7, 20, 8}, // 164
    {"Sudan", "SUD", "", 5, 20, 9}, // 165
    {"Suriname", "SUR", "", 6, 20, 10}, // 166
    {"Swaziland", "SWZ", "", 5, 17, 0}, // 167
    {"Sweden", "SWE", "Swedish", 2, 20, 11}, // 168
    {"Switzerland", "SUI", "Swiss", 4, 20, 12}, // 169
    {"Syria", "SYR", "Syrian", 7, 20, 13}, // 170
    {"Taiwan", "TPE", "", 7, 20, 14}, // 171
    {"Tajikistan", "TJK", "", 7, 20, 15}, // 172
    {"Tanzania", "TAN", "", 5, 20, 16}, // 173
    {"Thailand", "THA", "", 7, 20, 17}, // 174
    {"Togo", "TOG", "", 5, 20, 18}, // 175
    {"Tonga", "TGA", "", 8, 20, 19}, // 176
    {"Trinidad and Tobago", "TRI", "", 6, 20, 20}, // 177
    {"Tunisia", "TUN", "Tunisian", 5, 20, 21}, // 178
    {"Turkey", "TUR", "Turkish", 7, 20, 22}, // 179
    {"Turkmenistan", "TKM", "", 7, 20, 23}, // 180
    {"Tuvalu", "TWF", "", 8, 17, 0}, // 181
    {"Uganda", "UGA", "", 5, 20, 24}, // 182
    {"Ukraine", "UKR", "Ukrainian", 1, 20, 25}, // 183
    {"United Arab Emirates", "UAE", "", 7, 20, 26}, // 184
    {"United States", "USA", "American", 6, 20, 27}, // 185
    {"Uruguay", "URU", "Uruguayan", 6, 20, 28}, // 186
    {"Uzbekistan", "UZB", "", 7, 20, 29}, // 187
    {"Vanuatu", "VAN", "", 8, 17, 0}, // 188
    {"Netherlands Antilles", "ANT", "", 6, 17, 0}, // 189
    {"Venezuela", "VEN", "Venezuelan", 6, 20, 30}, // 190
    {"Vietnam", "VIE", "Vietnamese", 7, 20, 31}, // 191
    {"Wales", "WAL", "Welsh", 2, 20, 32}, // 192
    {"Yemen", "YEM", "Yemeni", 7, 20, 33}, // 193
    {"Zambia", "ZAM", "Zambian", 5, 20, 34}, // 194
    {"Zimbabwe", "ZIM", "Zimbabwean", 5, 20, 35}, // 195
    {"Faroe Islands", "FRO", "Faroese", 2, 18, 6}, // 196
    {"Montenegro", "MNE", "Montenegrin", 3, 19, 13}, // 197
    {"Congo DR", "COD", "Congolese", 5, 17, 29}, // 198
};

// Region names by region number, from 1; the order must match the numbers stored in the rows, e.g.
// England, Denmark and Sweden carry 2, which gives Northern Europe.
const char* const regions[8] = {"Eastern Europe", "Northern Europe", "Southern Europe", "Western Europe",
                                "Africa",         "America",         "Asia",            "Oceania"};

} // namespace

// Returns a string literal that lasts for the whole run, so a caller may keep the pointer, and the
// result is never null. Kind 1 gives the name, kind 2 the code, and any other kind the adjective.
const char* nationText(int32_t nation, int32_t kind)
{
    // The table starts at nation 1, so without this check nation 0 would read before the array and
    // 199 past its end.
    if (nation < 1 || nation > 198)
        return "";
    // Nation n sits at index n - 1: nation 1, Afghanistan, is index 0; nation 198, Congo DR, is
    // index 197.
    const nationRow& row = nations[nation - 1];
    if (kind == 1)
        return row.name;
    if (kind == 2)
        return row.code;
    // Kinds 0, 3 and negative ones all reach this line and get the adjective.
    return row.adjective;
}

// Gives the same fixed count that bounds nationText and nationFlagInfo.
int32_t nationCount()
{
    // The array size and the upper bounds in nationText and nationFlagInfo repeat this 198, so all
    // of them have to change together.
    return 198;
}

const char* regionName(int32_t region)
{
    // Region 0 or anything above 8 gives an empty text, not null.
    if (region < 1 || region > 8)
        return "";
    // For example region 7 reads regions[6], Asia.
    return regions[region - 1];
}

// Unlike nationText, the kind comes first and the nation second: 1 region, 2 flag sheet, 3 flag
// cell. A bad nation or an unknown kind gives 0. Zero is never a region or a sheet, but it is a
// valid cell, so a cell of 0 alone does not show whether the call failed.
int32_t nationFlagInfo(int32_t kind, int32_t nation)
{
    // The nation is checked before its row is taken, as in nationText.
    if (nation < 1 || nation > 198)
        return 0;
    const nationRow& row = nations[nation - 1];
    switch (kind) {
    // For example Brazil, nation 24, gives 6, which regionName turns into America.
    case 1: return row.region;
    // Burma, nation 28, gives sheet 20 with cell 36, its own flag. Andorra, nation 4, gives sheet
    // 17 with cell 0, the shared one.
    case 2: return row.flagSheet;
    case 3: return row.flagCell;
    // Any kind outside 1 to 3, including 0, lands here.
    default: return 0;
    }
}
