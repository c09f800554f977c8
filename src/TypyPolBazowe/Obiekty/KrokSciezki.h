#pragma once
// One step of a path through an object's field: into a sub-object, the target of a pointer
// field, or the element of a list that a leading "[n]" names.
#include "JXFunkcje/Tekst.h"

class TPole;
class TObiekt;
class TObiektBazowy;
class TMetaPola;

// The object with numbered fields the path goes on in after the object o (a list takes the
// index at the start of reszta, which then loses it); nil when there is none now, or when the
// path ends at a list's element.
TObiekt* ObiektDalej(TObiektBazowy* o, StringView& reszta);
// The same after a field: its sub-object or list, or the target of a pointer field.
TObiekt* ObiektZaPolem(TPole* pole, StringView& reszta);
// Whether a path may go on through a field of that class (objects and pointer fields).
bool PolePrzechodnie(const TMetaPola* klasa);
