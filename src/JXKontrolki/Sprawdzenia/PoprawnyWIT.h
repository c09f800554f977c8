#pragma once
// Reference of a binding tariff information: Polish ones are "PLWIT" and nine digits, their
// first four the year of the validity date when one is given (above 0); others two capitals of
// the country and digits or capitals, five characters at least.
#include "JXFunkcje/DataCzas.h"

bool PoprawnyWIT(StringView p_Tekst, TDateTime p_DataWaznosci);
