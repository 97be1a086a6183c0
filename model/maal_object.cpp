/*
 * Fills one goal record field by field in file order; the result depends only on whether the
 * reader failed.
 */
#include "model/maal_object.h"

bool maal_object::read(recordReader& in)
{
    matchNumber = in.i32();
    occurrence = in.i8();
    side = in.i8();
    minute = in.i8();
    scorer = in.lengthString(true);
    homeGoals = in.i8();
    awayGoals = in.i8();
    homeName = in.lengthString(true);
    awayName = in.lengthString(true);
    return !in.failed();
}
