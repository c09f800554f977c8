#pragma once
// The base of every reader of the stored forms: the objects in reading order, and the pointer
// fields read with the number of their target, settled when the whole tree is read.
#include <utility>
#include <vector>

class TObiektBazowy;
class TPole;
class TPoleWskObiektu;

class TOdczytywaczDanych {
public:
    virtual ~TOdczytywaczDanych() = default;

    // Objects in reading order; nil for skipped ones.
    std::vector<TObiektBazowy*> OdczObiekty;
    // Texts of the byte form are 8-bit (code page 1250).
    bool FOdczytANSI = false;

    // Every reading operation says first which field it reads.
    virtual void OdczytywanoPole(TPole*) {}
    // A pointer field read with its target's number (from 1).
    void DodajRef(TPoleWskObiektu* pole, int nrCelu);
    // Number n becomes object n of the reading order (nil when there is none); a counted
    // reference registers with its target.
    void RozwiazReferencje();
    // After an error: every pointer read so far points at nothing.
    void ZerujReferencje();

private:
    std::vector<std::pair<TPoleWskObiektu*, int>> OdczRef;
};
