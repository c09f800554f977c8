#pragma once
// Reference of a binding origin information: Polish ones "PLBOI44" and ten digits, from 1 May
// 2016 on with the two digits of the validity date's year at 12-13; others two capitals of the
// country, "BOI" and digits or capitals, six characters at least.
#include "JXFunkcje/DataCzas.h"

bool PoprawnyWIP(StringView p_Tekst, TDateTime p_DataWaznosci);
