"""The small national flags of sheets 17-20: 24 x 16 slots, five a row, 40 a sheet.

Each flag is a short list of drawing steps in flag pixels (24 x 16):
  h C[:w] ...            horizontal stripes (optional weights)
  v C[:w] ...            vertical stripes
  rect C x0 y0 x1 y1     a rectangle
  poly C x y x y ...     a polygon
  tri C depth            a triangle on the hoist, depth pixels deep
  disc C cx cy r         a disc;  ring C cx cy r w  a ring
  star C cx cy r         a five-pointed star
  crescent C cx cy r     a crescent opening to the right
  cross C cx w           a cross with its upright at cx (w wide)
  saltire C w            a diagonal cross
  band C w               a band from the lower hoist to the upper fly
  union                  the union flag in the canton
"""
import math

from .canvas import Image, box, circle, intersect, polygon, ring, segment, star, subtract, union

COLOURS = {
    "red": (206, 24, 38), "white": (250, 250, 250), "blue": (0, 56, 150), "navy": (0, 36, 104),
    "lblue": (96, 166, 226), "green": (0, 130, 64), "dgreen": (0, 90, 48), "yellow": (252, 210, 20),
    "gold": (230, 180, 40), "black": (20, 20, 20), "orange": (246, 130, 20), "maroon": (128, 20, 44),
    "brown": (140, 90, 40), "grey": (150, 156, 164), "lgrey": (214, 218, 222), "copper": (206, 128, 50),
}

GENERIC = "h lgrey; disc grey 12 8 5.5; ring lgrey 12 8 2.6 0.8; rect lgrey 6 7.6 18 8.4; rect lgrey 11.6 2 12.4 14"

# By sheet, the flags in cell order (nation codes); sheet 17's cell 0 is the flag shown for
# every nation without one of its own.
LAYOUT = {
    17: ["---", "ALB", "ALG", "ANG", "ARG", "ARM", "AUS", "AUT", "AZE", "BAN", "BLR", "BEL", "BEN", "BOL", "BIH",
         "BOT", "BRA", "BUL", "BFA", "BDI", "CAM", "CMR", "CAN", "CPV", "CTA", "CHA", "CHI", "CHN", "COL", "COD",
         "CGO", "CRC", "CIV", "CRO", "CUB", "CYP", "CZE", "DEN", "DOM", "ECU"],
    18: ["EGY", "SLV", "ENG", "ERI", "EST", "ETH", "FRO", "FIJ", "FIN", "FRA", "GAB", "GAM", "GEO", "GER", "GHA",
         "GRE", "GUA", "GUI", "GNB", "HAI", "HON", "HUN", "ISL", "IND", "IDN", "IRN", "IRQ", "IRL", "ISR", "ITA",
         "JAM", "JPN", "JOR", "KAZ", "KEN", "PRK", "KOR", "KUW", "LVA", "LIB"],
    19: ["LBR", "LBY", "LIE", "LTU", "LUX", "MKD", "MWI", "MAS", "MLI", "MLT", "MEX", "MDA", "MGL", "MNE", "MAR",
         "MOZ", "NAM", "NED", "NZL", "NCA", "NIG", "NGA", "NOR", "NIR", "OMA", "PAK", "PAN", "PAR", "PER", "PHI",
         "POL", "POR", "QAT", "ROM", "RUS", "RWA", "SMR", "KSA", "SCO", "SEN"],
    20: ["SRB", "SLE", "SIN", "SVK", "SVN", "SOM", "RSA", "ESP", "SRI", "SUD", "SUR", "SWE", "SUI", "SYR", "TPE",
         "TJK", "TAN", "THA", "TOG", "TGA", "TRI", "TUN", "TUR", "TKM", "UGA", "UKR", "UAE", "USA", "URU", "UZB",
         "VEN", "VIE", "WAL", "YEM", "ZAM", "ZIM", "BUR"],
}

FLAGS = {
    "---": GENERIC,
    "ALB": "h red; star black 12 8 4.5",
    "ALG": "v green white; crescent red 12.5 8 3.8; star red 14.6 8 1.6",
    "ANG": "h red black; star yellow 12 8 2.6",
    "ARG": "h lblue white lblue; disc gold 12 8 1.7",
    "ARM": "h red blue orange",
    "AUS": "h navy; union; star white 6 12 2.2; star white 18 4 1.3; star white 21 8 1.2; star white 15 9 1.1; star white 18 13 1.3",
    "AUT": "h red white red",
    "AZE": "h lblue red green; crescent white 11.2 8 2.4; star white 13.4 8 1",
    "BAN": "h dgreen; disc red 10.5 8 4.2",
    "BLR": "h red:2 green:1; rect white 0 0 3 16; rect red 1 2 2 14",
    "BEL": "v black yellow red",
    "BEN": "h yellow red; rect green 0 0 9.6 16",
    "BOL": "h red yellow green",
    "BIH": "h blue; poly yellow 7 0 18 0 18 16; star white 5 2 0.9; star white 8 6 0.9; star white 11 10 0.9; star white 14 14 0.9",
    "BOT": "h lblue:9 white:1 black:4 white:1 lblue:9",
    "BRA": "h green; poly yellow 12 1.5 22 8 12 14.5 2 8; disc navy 12 8 3.6",
    "BUL": "h white green red",
    "BFA": "h red green; star yellow 12 8 2.6",
    "BDI": "h red; poly green 0 0 12 8 0 16; poly green 24 0 12 8 24 16; saltire white 2.4; disc white 12 8 4; star red 12 6.4 0.9; star red 10.6 9 0.9; star red 13.4 9 0.9",
    "CAM": "h blue red:2 blue; rect white 8.5 5.5 15.5 10.5; rect white 11 4 13 5.5",
    "CMR": "v green red yellow; star yellow 12 8 2",
    "CAN": "v red white:2 red; star red 12 8 3.4",
    "CPV": "h blue:6 white:1 red:1 white:1 blue:3; ring yellow 9 10.5 3 0.9",
    "CTA": "h blue white green yellow; rect red 10.5 0 13.5 16; star yellow 4 1.8 1.3",
    "CHA": "v blue yellow red",
    "CHI": "h white red; rect blue 0 0 8 8; star white 4 4 2",
    "CHN": "h red; star yellow 4.2 4.2 2.6; star yellow 8.4 1.8 0.8; star yellow 10 3.6 0.8; star yellow 10 6 0.8; star yellow 8.4 7.6 0.8",
    "COL": "h yellow:2 blue:1 red:1",
    "COD": "h lblue; band yellow 6; band red 3.6; star yellow 4 4 2.4",
    "CGO": "h green; poly red 24 0 24 16 0 16; band yellow 6",
    "CRC": "h blue white red:2 white blue",
    "CIV": "v orange white green",
    "CRO": "h red white blue; rect red 9.5 4 14.5 10; rect white 10.5 4 11.75 5.25; rect white 13 4 14.25 5.25; rect white 11.75 5.25 13 6.5; rect white 10.5 6.5 11.75 7.75; rect white 13 6.5 14.25 7.75",
    "CUB": "h blue white blue white blue; tri red 10; star white 3.4 8 1.9",
    "CYP": "h white; poly copper 7 6 11 4.5 17 5 16 8 10 8.5; segment green 9 11 15 11 0.9",
    "CZE": "h white red; tri blue 12",
    "DEN": "h red; cross white 8.5 2.4",
    "DOM": "h blue red; poly red 0 8 12 8 12 16 0 16; poly blue 12 8 24 8 24 16 12 16; cross white 12 2.4",
    "ECU": "h yellow:2 blue:1 red:1; disc brown 12 7 2",
    "EGY": "h red white black; disc gold 12 8 1.5",
    "SLV": "h blue white blue; disc gold 12 8 1.8",
    "ENG": "h white; cross red 12 3",
    "ERI": "h green lblue; poly red 0 0 24 8 0 16; ring yellow 5 8 2.6 0.9",
    "EST": "h blue black white",
    "ETH": "h green yellow red; disc blue 12 8 3.6; star yellow 12 8 2.2",
    "FRO": "h white; cross lblue 8.5 4; cross red 8.5 2",
    "FIJ": "h lblue; union; rect white 15 5 21 12; rect red 15 5 21 7",
    "FIN": "h white; cross blue 8.5 3.2",
    "FRA": "v blue white red",
    "GAB": "h green yellow blue",
    "GAM": "h red:6 white:1 blue:4 white:1 green:6",
    "GEO": "h white; cross red 12 2.6; rect red 5 2.5 6 5.5; rect red 4 3.5 7 4.5; rect red 18 2.5 19 5.5; rect red 17 3.5 20 4.5; rect red 5 10.5 6 13.5; rect red 4 11.5 7 12.5; rect red 18 10.5 19 13.5; rect red 17 11.5 20 12.5",
    "GER": "h black red gold",
    "GHA": "h red yellow green; star black 12 8 2.4",
    "GRE": "h blue white blue white blue white blue white blue; rect blue 0 0 9 8.9; rect white 3.6 0 5.4 8.9; rect white 0 3.6 9 5.3",
    "GUA": "v lblue white lblue; disc green 12 8 2",
    "GUI": "v red yellow green",
    "GNB": "h yellow green; rect red 0 0 8 16; star black 4 8 2.2",
    "HAI": "h blue red; rect white 9 5 15 11; disc green 12 8 1.5",
    "HON": "h blue white blue; star blue 12 8 1; star blue 9 7 0.8; star blue 15 7 0.8; star blue 9 9.3 0.8; star blue 15 9.3 0.8",
    "HUN": "h red white green",
    "ISL": "h blue; cross white 8.5 3.6; cross red 8.5 1.8",
    "IND": "h orange white green; ring navy 12 8 1.8 0.7",
    "IDN": "h red white",
    "IRN": "h green white red; disc red 12 8 1.5",
    "IRQ": "h red white black; rect green 8 7.3 16 8.7",
    "IRL": "v green white orange",
    "ISR": "h white; rect blue 0 2 24 3.8; rect blue 0 12.2 24 14; poly blue 12 4.6 15 9.6 9 9.6; poly white 12 6 13.8 9 10.2 9; poly blue 12 11.4 15 6.4 9 6.4; poly white 12 10 13.8 7 10.2 7",
    "ITA": "v green white red",
    "JAM": "h green; poly black 0 1.5 10 8 0 14.5; poly black 24 1.5 14 8 24 14.5; saltire yellow 2.4",
    "JPN": "h white; disc red 12 8 4.6",
    "JOR": "h black white green; tri red 11; star white 4.5 8 1.3",
    "KAZ": "h lblue; disc yellow 12 7 3; rect yellow 1.2 0 2.6 16",
    "KEN": "h black:3 white:1 red:3 white:1 green:3; disc white 12 8 3.6; disc red 12 8 3; rect black 11.4 5 12.6 11",
    "PRK": "h blue:3 white:1 red:12 white:1 blue:3; disc white 7.5 8 3.2; star red 7.5 8 2.8",
    "KOR": "h white; disc red 12 8 4; poly blue 8 8 16 8 16 12.5 8 12.5; disc blue 12 8 4.05; poly red 7.5 4 16.5 4 16.5 8 7.5 8; rect black 3 2.5 6 3.5; rect black 18 2.5 21 3.5; rect black 3 12.5 6 13.5; rect black 18 12.5 21 13.5",
    "KUW": "h green white red; poly black 0 0 6 5.3 6 10.7 0 16",
    "LVA": "h maroon:2 white:1 maroon:2",
    "LIB": "h red white:2 red; poly green 12 4.5 16 11 8 11",
    "LBR": "h red white red white red white red white red white red; rect blue 0 0 8 7.3; star white 4 3.6 2.2",
    "LBY": "h red black:2 green; crescent white 11.6 8 2.6; star white 13.8 8 1.1",
    "LIE": "h blue red; rect gold 3.5 3 7.5 5.5",
    "LTU": "h yellow green red",
    "LUX": "h red white lblue",
    "MKD": "h red; saltire yellow 2.2; cross yellow 12 2.2; disc red 12 8 3.4; disc yellow 12 8 2.6",
    "MWI": "h black red green; disc red 12 5.3 2.6",
    "MAS": "h red white red white red white red white red white red white red white; rect navy 0 0 12 9; crescent yellow 5 4.5 3.2; star yellow 8.4 4.5 1.5",
    "MLI": "v green yellow red",
    "MLT": "v white red; rect grey 2.5 2 4 5; rect grey 1.8 2.8 4.7 4.2",
    "MEX": "v green white red; disc brown 12 8 2",
    "MDA": "v blue yellow red; rect brown 10.5 5.5 13.5 10.5",
    "MGL": "v red blue red; rect yellow 3 4 5 12",
    "MNE": "h gold; rect red 1 1 23 15; disc gold 12 8 3",
    "MAR": "h red; ring green 12 8.3 3.2 0.9; star green 12 8.3 1.2",
    "MOZ": "h green white:0.3 black white:0.3 yellow; tri red 10; star yellow 3.6 8 2",
    "NAM": "h blue; poly green 24 0 24 16 0 16; band white 6; band red 4; disc yellow 4.5 4 1.8",
    "NED": "h red white blue",
    "NZL": "h navy; union; star red 18 4 1.3; star red 21 7.5 1.2; star red 16 9 1.1; star red 18.5 13 1.3",
    "NCA": "h blue white blue; disc lblue 12 8 1.8",
    "NIG": "h orange white green; disc orange 12 8 2",
    "NGA": "v green white green",
    "NOR": "h red; cross white 8.5 4; cross navy 8.5 2",
    "NIR": "h white; cross red 12 2.6; disc white 12 8 3.2; disc red 12 8 1.6",
    "OMA": "h white red green; rect red 0 0 8 16",
    "PAK": "h dgreen; rect white 0 0 6 16; crescent white 15 8.5 4.2; star white 17.4 6.2 1.4",
    "PAN": "h white; rect red 12 0 24 8; rect blue 0 8 12 16; star blue 6 4 2; star red 18 12 2",
    "PAR": "h red white blue; disc gold 12 8 1.4",
    "PER": "v red white red",
    "PHI": "h blue red; tri white 11; disc yellow 3.6 8 1.6",
    "POL": "h white red",
    "POR": "v green:2 red:3; disc yellow 9.6 8 3.2; disc red 9.6 8 2.2; disc white 9.6 8 1.3",
    "QAT": "h maroon; poly white 0 0 6 0 8 1 6 2 8 3 6 4 8 5 6 6 8 7 6 8 8 9 6 10 8 11 6 12 8 13 6 14 8 15 6 16 0 16",
    "ROM": "v blue yellow red",
    "RUS": "h white blue red",
    "RWA": "h lblue:2 yellow:1 green:1; disc yellow 20 3.6 1.8",
    "SMR": "h white lblue; disc gold 12 8 1.8",
    "KSA": "h green; rect white 6 4.5 18 7.5; rect white 6 10 18 11",
    "SCO": "h blue; saltire white 2.6",
    "SEN": "v green yellow red; star green 12 8 2.4",
    "SRB": "h red blue white; rect red 6 4 10 10; rect white 7.5 4.5 8.5 9.5",
    "SLE": "h green white blue",
    "SIN": "h red white; crescent white 5 4 2.6; star white 8 2.4 0.7; star white 9.6 4 0.7; star white 8 5.6 0.7",
    "SVK": "h white blue red; rect white 5.5 3.5 10.5 11; rect red 6.2 4.2 9.8 10.4; rect white 7.5 5 8.5 9.5; rect white 6.6 6 9.4 7",
    "SVN": "h white blue red; rect blue 5.5 2.5 10 8.5; rect white 6.3 5.5 9.2 7",
    "SOM": "h lblue; star white 12 8 4",
    "RSA": "h red blue; poly white 0 0 4 0 12 6 24 6 24 10 12 10 4 16 0 16; poly green 0 1.6 3 1.6 11.4 7.1 24 7.1 24 8.9 11.4 8.9 3 14.4 0 14.4; poly yellow 0 3.2 8.6 8 0 12.8; poly black 0 4.4 6.8 8 0 11.6",
    "ESP": "h red yellow:2 red; rect red 5 6 8 10",
    "SRI": "h yellow; rect green 1 1 4 15; rect orange 4 1 7 15; rect maroon 8 1 23 15; rect yellow 12.5 5 18.5 11",
    "SUD": "h red white black; tri green 8",
    "SUR": "h green:2 white:1 red:4 white:1 green:2; star yellow 12 8 2.6",
    "SWE": "h blue; cross yellow 8.5 2.8",
    "SUI": "h red; rect white 10.5 4 13.5 12; rect white 8 6.5 16 9.5",
    "SYR": "h red white black; star green 9 8 1.4; star green 15 8 1.4",
    "TPE": "h red; rect blue 0 0 12 8; disc white 6 4 2.3",
    "TJK": "h red:2 white:3 green:2; rect gold 10.5 7 13.5 9",
    "TAN": "h green; poly blue 24 0 24 16 0 16; band yellow 6; band black 4",
    "THA": "h red white blue:2 white red",
    "TOG": "h green yellow green yellow green; rect red 0 0 9.6 9.6; star white 4.8 4.8 2.4",
    "TGA": "h red; rect white 0 0 10 8; rect red 4.2 1.5 5.8 6.5; rect red 2.5 3.2 7.5 4.8",
    "TRI": "h red; poly white 0 0 5 0 24 16 19 16; poly black 0 -1.5 3 -1.5 24 14.5 24 17.5 21 17.5 0 1.5",
    "TUN": "h red; disc white 12 8 4.4; crescent red 12.4 8 3.2; star red 13.6 8 1.4",
    "TUR": "h red; crescent white 9.6 8 4; star white 13.6 8 1.8",
    "TKM": "h green; rect maroon 3 0 7 16; crescent white 11.5 5 2.2",
    "UGA": "h black yellow red black yellow red; disc white 12 8 3.2",
    "UKR": "h blue yellow",
    "UAE": "h green white black; rect red 0 0 6 16",
    "USA": "h red white red white red white red white red white red white red; rect navy 0 0 10 8.6",
    "URU": "h white blue white blue white blue white blue white; rect white 0 0 8 8.9; disc gold 4 4.4 2.4",
    "UZB": "h lblue white:0.9 green; rect red 0 5.1 24 5.6; rect red 0 10.4 24 10.9; crescent white 4 2.6 1.8",
    "VEN": "h yellow blue red; ring white 12 9 3.4 0.8; rect blue 8 9.5 16 11",
    "VIE": "h red; star yellow 12 8 4.6",
    "WAL": "h white green; poly red 6 10 9 6 14 6 17 4 19 6 16 8 18 11 15 10 11 12 8 12",
    "YEM": "h red white black",
    "ZAM": "h green; rect red 15.5 6 18.3 16; rect black 18.3 6 21.2 16; rect orange 21.2 6 24 16; disc orange 19.7 3.4 1.5",
    "ZIM": "h green yellow red black red yellow green; tri white 10; star red 3.8 8 1.9",
}

# Nations whose small flag is the shared one (the sheets have no cell for them): the design of
# their large flag, in the same steps. Burma has a cell of its own (sheet 20, after Zimbabwe).
FLAGS.update({
    "AFG": "v black red green",
    "AND": "v blue yellow red",
    "ATG": "h red; poly black 3 0 21 0 12 16; star yellow 12 3.5 2.4",
    "BAH": "h lblue gold lblue; tri black 10",
    "BHR": "h red; poly white 0 0 6 0 8 1.6 6 3.2 8 4.8 6 6.4 8 8 6 9.6 8 11.2 6 12.8 8 14.4 6 16 0 16",
    "BRB": "v blue yellow blue; rect black 11.4 5 12.6 11",
    "BLZ": "h red:1 blue:8 red:1; disc white 12 8 4.5",
    "BHU": "h yellow; poly orange 24 0 24 16 0 16",
    "BRU": "h yellow; band white 4; band black 2.2; disc red 12 8 2.6",
    "BUR": "h yellow green red; star white 12 8.5 5",
    "COM": "h yellow white red blue; tri green 10; crescent white 3.5 8 2.6",
    "DJI": "h lblue green; tri white 11; star red 4 8 1.6",
    "DMA": "h green; cross yellow 12 2.4; disc red 12 8 3.4",
    "TLS": "h red; tri yellow 13; tri black 9; star white 3.2 8 1.6",
    "EQG": "h green white red; tri blue 7",
    "GRN": "h red; rect yellow 2 2 22 14; poly green 2 2 12 8 2 14; poly green 22 2 12 8 22 14; disc red 12 8 2; star yellow 12 8 1.2",
    "GUY": "h green; tri white 24; tri yellow 23; tri black 12.5; tri red 11.5",
    "KIR": "h red:4 blue:1 white:1 blue:1 white:1; disc yellow 12 5 2.6",
    "KGZ": "h red; disc yellow 12 8 4.2; ring red 12 8 2.4 0.8",
    "LAO": "h red blue:2 red; disc white 12 8 3",
    "LES": "h blue white:2 green; disc black 12 8 2",
    "MAD": "h red green; rect white 0 0 8 16",
    "MDV": "h red; rect green 5 3.5 19 12.5; crescent white 12.5 8 2.8",
    "MHL": "h blue; band orange 1.6; band white 0.9; star white 5 4 2.6",
    "MTN": "h red:1 green:6 red:1; disc gold 12 8 3; disc green 12 6.8 2.8; star gold 12 5.5 1.4",
    "MRI": "h red blue yellow green",
    "FSM": "h lblue; star white 12 3.5 1.6; star white 12 12.5 1.6; star white 7.5 8 1.6; star white 16.5 8 1.6",
    "MON": "h red white",
    "NRU": "h blue:7 yellow:1 blue:7; star white 5 11.5 2",
    "NEP": "h white; poly blue 0 0 19.5 8.6 9 8.6 19.5 16 0 16; poly red 1 1 17 8 7 8 17 15 1 15; disc white 5 12 1.8; crescent white 5 5 1.8",
    "PLW": "h lblue; disc yellow 10 8 4",
    "PNG": "h red; poly black 0 0 24 16 0 16; star white 5 10 1; star white 3.5 12.5 0.9; star white 6.5 12.5 0.9; star white 5 14.5 0.8; disc yellow 16 5 2",
    "SKN": "h green; poly red 24 0 24 16 0 16; band yellow 6; band black 4; star white 9 10 1.1; star white 15 6 1.1",
    "LCA": "h lblue; poly white 12 2 18 14 6 14; poly black 12 4 16.5 14 7.5 14; poly yellow 12 9 17 14 7 14",
    "VIN": "v blue:1 yellow:2 green:1; poly green 10 6 11 8 10 10 9 8; poly green 14 6 15 8 14 10 13 8; poly green 12 9 13 11 12 13 11 11",
    "SAM": "h red; rect blue 0 0 12 8; star white 6 2 1; star white 4 4.5 1; star white 8 4.5 1; star white 6 6.5 1",
    "STP": "h green yellow:1.5 green; tri red 7; star black 11 8 1.6; star black 16 8 1.6",
    "SEY": "h green; poly blue 0 16 0 0 8 0; poly yellow 0 16 8 0 16 0; poly red 0 16 16 0 24 0 24 5.3; poly white 0 16 24 5.3 24 10.6",
    "SOL": "h blue; poly green 0 16 24 0 24 16; band yellow 1.6; star white 3 3 0.9; star white 7 3 0.9; star white 5 5 0.9; star white 3 7 0.9; star white 7 7 0.9",
    "SWZ": "h blue yellow:0.5 red:3 yellow:0.5 blue; poly black 5 8 12 5 19 8 12 11; poly white 12 5 19 8 12 11",
    "TWF": "h lblue; union; star yellow 15 4 0.9; star yellow 19 6 0.9; star yellow 17 10 0.9; star yellow 21 11 0.9; star yellow 14 13 0.9",
    "VAN": "h red green; rect black 0 7 24 9; rect yellow 0 7.5 24 8.5; tri yellow 11; tri black 10; disc yellow 4 8 1.6",
    "ANT": "h white; rect blue 0 5.5 24 10.5; rect red 10 0 14 16; star white 6 8 0.9; star white 18 8 0.9",
})

W, H = 24, 16


def _stripes(reg, colours, vertical):
    items = []
    for c in colours:
        name, _, weight = c.partition(":")
        items.append((COLOURS[name], float(weight) if weight else 1.0))
    total = sum(w for _, w in items)
    pos = 0.0
    length = W if vertical else H
    for colour, w in items:
        # Each stripe runs on to the far edge and the next one covers it, so that no seam
        # between two stripes is left part transparent.
        a = pos / total * length
        reg.fill(box(a, -1, length + 1, H + 1) if vertical else box(-1, a, W + 1, length + 1), colour)
        pos += w


def _union_canton(reg):
    canton = box(0, 0, 12, 8)
    reg.fill(canton, COLOURS["navy"])
    white, red = COLOURS["white"], COLOURS["red"]
    reg.fill(intersect(canton, union(segment(0, 0, 12, 8, 1.8), segment(0, 8, 12, 0, 1.8))), white)
    reg.fill(intersect(canton, union(segment(0, 0, 12, 8, 0.7), segment(0, 8, 12, 0, 0.7))), red)
    reg.fill(intersect(canton, union(box(4.8, 0, 7.2, 8), box(0, 2.8, 12, 5.2))), white)
    reg.fill(intersect(canton, union(box(5.4, 0, 6.6, 8), box(0, 3.4, 12, 4.6))), red)


def draw_flag(reg, design):
    for step in design.split(";"):
        words = step.split()
        if not words:
            continue
        op, args = words[0], words[1:]
        if op == "h":
            _stripes(reg, args, False)
            continue
        if op == "v":
            _stripes(reg, args, True)
            continue
        if op == "union":
            _union_canton(reg)
            continue
        colour = COLOURS[args[0]]
        n = [float(a) for a in args[1:]]
        if op == "rect":
            reg.fill(box(*n), colour)
        elif op == "poly":
            reg.fill(polygon(list(zip(n[0::2], n[1::2]))), colour)
        elif op == "tri":
            reg.fill(polygon([(0, 0), (n[0], H / 2.0), (0, H)]), colour)
        elif op == "disc":
            reg.fill(circle(*n), colour)
        elif op == "ring":
            reg.fill(ring(*n), colour)
        elif op == "star":
            reg.fill(star(n[0], n[1], n[2], n[2] * 0.42), colour)
        elif op == "crescent":
            cx, cy, r = n
            reg.fill(subtract(circle(cx, cy, r), circle(cx + r * 0.35, cy, r * 0.82)), colour)
        elif op == "cross":
            cx, w = n
            reg.fill(union(box(cx - w / 2, -1, cx + w / 2, H + 1), box(-1, H / 2.0 - w / 2, W + 1, H / 2.0 + w / 2)),
                     colour)
        elif op == "saltire":
            reg.fill(union(segment(-1, -1, W + 1, H + 1, n[0]), segment(-1, H + 1, W + 1, -1, n[0])), colour)
        elif op == "band":
            reg.fill(segment(-2, H + 2 * H / W, W + 2, -2 * H / W, n[0]), colour)
        elif op == "segment":
            reg.fill(segment(*n), colour)
        else:
            raise ValueError("unknown flag step %r" % op)
    # A faint edge so that light flags keep their shape on light panels.
    reg.fill(subtract(box(0, 0, W, H), box(0.6, 0.6, W - 0.6, H - 0.6)), (0, 0, 0, 70))


def flag_sheet(sheet):
    """The image of one flag sheet."""
    img = Image(128, 128)
    for cell, code in enumerate(LAYOUT[sheet]):
        reg = img.region(W * (cell % 5), H * (cell // 5), W, H)
        draw_flag(reg, FLAGS[code])
    return img


def check_opaque(sheet, image):
    for cell in range(len(LAYOUT[sheet])):
        x0, y0 = W * (cell % 5), H * (cell // 5)
        for y in range(y0, y0 + H):
            for x in range(x0, x0 + W):
                if image.get(x, y)[3] != 255:
                    raise ValueError("flag %s of sheet %d is not opaque at %d,%d" % (
                        LAYOUT[sheet][cell], sheet, x - x0, y - y0))


def check_layout():
    for sheet, codes in LAYOUT.items():
        if len(codes) > 40:
            raise ValueError("flag sheet %d holds more than 40 flags" % sheet)
        for code in codes:
            if code not in FLAGS:
                raise ValueError("no flag for %s" % code)
