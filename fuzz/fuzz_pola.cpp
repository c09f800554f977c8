// The rules that turn outside text into field values, and the byte form's reader, from any
// bytes: Boolean, integers of every width, floating, date, time and date-time texts, integer
// lists, and every field class read from a stream. Errors are the system's; nothing may crash.
#include <cstdint>
#include <memory>

#include "JXFunkcje/FormatDaty.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Strumienie.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleByte.h"
#include "TypyPolBazowe/Pola/TPoleCardinal.h"
#include "TypyPolBazowe/Pola/TPoleDate.h"
#include "TypyPolBazowe/Pola/TPoleDateTime.h"
#include "TypyPolBazowe/Pola/TPoleDouble.h"
#include "TypyPolBazowe/Pola/TPoleInt64.h"
#include "TypyPolBazowe/Pola/TPoleIntList.h"
#include "TypyPolBazowe/Pola/TPoleInteger.h"
#include "TypyPolBazowe/Pola/TPoleRawByteString.h"
#include "TypyPolBazowe/Pola/TPoleRefObiektu.h"
#include "TypyPolBazowe/Pola/TPoleSmallint.h"
#include "TypyPolBazowe/Pola/TPoleStrList.h"
#include "TypyPolBazowe/Pola/TPoleString.h"
#include "TypyPolBazowe/Pola/TPoleTime.h"
#include "TypyPolBazowe/Pola/TPoleWideStrList.h"
#include "TypyPolBazowe/Pola/TPoleWideString.h"
#include "TypyPolBazowe/Pola/TPoleWord.h"

namespace {

// Swallows only the system's Exception, so any other exception, or a crash, still reaches the
// fuzzer.
template <class F> void Sprobuj(F f) {
    try {
        f();
    } catch (const Exception&) {
    }
}

// One class record for each field kind. A new field of each kind is created for every input.
const TMetaPola* const Klasy[] = {
    &TPoleString::Klasa(),      &TPoleRawByteString::Klasa(), &TPoleWideString::Klasa(),
    &TPoleBoolean::Klasa(),     &TPoleByte::Klasa(),          &TPoleSmallint::Klasa(),
    &TPoleWord::Klasa(),        &TPoleInteger::Klasa(),       &TPoleCardinal::Klasa(),
    &TPoleInt64::Klasa(),       &TPoleDouble::Klasa(),        &TPoleDate::Klasa(),
    &TPoleTime::Klasa(),        &TPoleDateTime::Klasa(),      &TPoleStrList::Klasa(),
    &TPoleWideStrList::Klasa(), &TPoleIntList::Klasa(),       &TPoleWskObiektu::Klasa(),
    &TPoleRefObiektu::Klasa(),
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t wielkosc) {
    // Inputs over 65536 bytes are skipped.
    if (wielkosc > 1 << 16)
        return 0;
    const std::string bajty(reinterpret_cast<const char*>(dane), wielkosc);
    // The text is decoded once as UTF-8, and every check below uses it.
    const String tekst = UTF8NaTekst(bajty);

    // Every field class takes the text, then shows its value.
    for (const TMetaPola* k : Klasy) {
        // The field is created with no owner and freed through ZwolnijPole when the loop step
        // ends, even after a thrown error.
        std::unique_ptr<TPole, void (*)(TPole*)> pole(k->Utworz(nullptr), ZwolnijPole);
        // The two object-field classes are not given the text; their values are only read out.
        if (k != &TPoleWskObiektu::Klasa() && k != &TPoleRefObiektu::Klasa()) {
            Sprobuj([&] { pole->SetJakoString(tekst); });
            Sprobuj([&] { pole->SetJakoVariant(TWariant(tekst)); });
        }
        Sprobuj([&] { (void)pole->GetJakoString(); });
        Sprobuj([&] { (void)pole->GetJakoVariant().DoTekstu(); });
        // An empty mask with a null second argument.
        Sprobuj([&] { (void)pole->WartWgMaski(u"", nullptr); });
        // The byte form's reader over the same bytes.
        TJXReadOnlyRawByteStream s(bajty);
        // A new stream over the raw bytes each time, so every class reads from the first byte. The
        // value is shown again afterwards, including whatever a failed read left.
        Sprobuj([&] { pole->WczytajZeStrumienia(s, nullptr); });
        Sprobuj([&] { (void)pole->GetJakoString(); });
        Sprobuj([&] { (void)pole->GetJakoVariant().DoTekstu(); });
    }

    // The rules of the stored forms.
    TDateTime d;
    Sprobuj([&] { d = TPoleDateTimeBazowe::DataZTekstu(tekst); });
    Sprobuj([&] { d = TPoleDateTimeBazowe::DataZTekstuXML(tekst); });
    Sprobuj([&] { d = TPoleDateTimeBazowe::CzasZTekstuXML(tekst); });
    // These two report their result instead of throwing, so they run outside Sprobuj.
    TryStrToDateTime(tekst, d, FormatJadra());
    TryStrToTime(tekst, d, UstawieniaSystemowe());
    TPoleDate data;
    TPoleTime czas;
    TPoleDateTime chwila;
    TPoleDateTimeBazowe* daty[] = {&data, &czas, &chwila};
    // For each date kind, the text is read in both forms, then written in both forms. The writers
    // therefore run on whatever state the readers left.
    for (TPoleDateTimeBazowe* p : daty) {
        Sprobuj([&] { p->WczytajTekstZapisu(tekst); });
        Sprobuj([&] { p->WczytajTekstXML(tekst); });
        Sprobuj([&] { (void)p->TekstZapisu(); });
        Sprobuj([&] { (void)p->TekstXML(true); });
    }
    double liczba;
    // The result is only reported through the return value and the out-parameter, so no Sprobuj is
    // needed.
    TPoleDouble::LiczbaZTekstu(tekst, liczba);
    Sprobuj([&] { (void)TPoleIntList::LiczbyZTekstu(tekst); });
    Sprobuj([&] { (void)TPoleBoolean::TekstNaLogiczne(tekst); });
    return 0;
}
