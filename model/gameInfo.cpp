#include "model/gameInfo.h"
