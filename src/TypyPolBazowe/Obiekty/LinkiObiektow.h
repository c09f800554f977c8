#pragma once
// Direct links between objects, for the readers and copiers that build and take apart trees:
// back-references, parents, list entries and field slots set without the usual rules.
#include "TypyPolBazowe/Klasy/Klasy.h"

class TPole;
class TObiektBazowy;
class TObiekt;
class TListaBazowa;

void DodajLinkOd(TObiektBazowy* ObiektBazowy, TPole* Pole);
void ZwolnijLinkOd(TObiektBazowy* ObiektBazowy, TPole* Pole);
// Releases the object's back-references, then, through all its sub-objects and the elements
// of its owning lists, clears every object-pointer field and empties every pointer list.
void ZwolnijLinki(TObiektBazowy* p_ObiektBazowy);
void UstawRodzica(TObiektBazowy* Obiekt, TObiektBazowy* NowyRodzic);
void UstawElemListy(TListaBazowa* Lista, int NrElem, TObiektBazowy* Wartosc);
// Frees an owning list's entry and leaves nil in its place (a list that owns nothing keeps
// the object).
void NilujElemListy(TListaBazowa* Lista, int NrElem);
// Puts a field object straight into a slot: the slots grow when needed, or the old field
// object is freed with ZwolnijCel; nil clears the value bit, an object gets the owner as its
// parent, any other field gets the bit set.
void UstawPole(TObiekt* Obiekt, NrPola nr, TPole* Wartosc, bool ZwolnijCel);
