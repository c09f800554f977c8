#pragma once
// The writer of the object text form: blocks opened by "object" and closed by "end", a field
// per line as its name, "=" and its value, texts in quotes, references by number.
#include <string>
#include <vector>

#include "JXFunkcje/Format.h"
#include "TypyPolBazowe/Formy/Bajty/TZapisywaczDanych.h"
#include "TypyPolBazowe/Formy/Pliki/TBuforZapisu.h"
#include "TypyPolBazowe/Klasy/Klasy.h"

class TPole;

class TZapisywaczTekstu : public TZapisywaczDanych {
public:
    // Writes through a buffer of 65536 bytes; what is collected reaches the stream at the end
    // of ZapiszObiekt and on Flush.
    explicit TZapisywaczTekstu(TStream& p_Strumien);

    int Akapit = 0;
    bool PominAkapity = true;
    char ZnakAkapitu = ' ';
    int RozmAkapitu = 1;
    bool PominKonceLinii = false;
    // The object and field being written.
    const TObiektBazowy* ZapisObiekt = nullptr;
    NrPola ZapisPole = -1;

    // "object" and the class name (or p_NazwaPola instead of both), the fields, "end".
    void ZapiszObiekt(TObiektBazowy* p_Obiekt, const AnsiString& p_NazwaPola = AnsiString());
    // A field that is an object: "object", its name, its body, "end".
    void ZapiszBlok(const TPole& p_Pole, std::string_view p_Nazwa);

    void NowaLinia();
    void ZwiekszAkapit() { Akapit += RozmAkapitu; }
    void ZmniejszAkapit() { Akapit -= RozmAkapitu; }
    // Raw 8-bit text.
    void ZapiszTxt(std::string_view p_Tekst) { FBufor.Dopisz(p_Tekst.data(), p_Tekst.size()); }
    void ZapiszLinie(std::string_view p_Tekst) {
        NowaLinia();
        ZapiszTxt(p_Tekst);
    }
    void ZapiszBufor(const void* p_Bufor, int32_t p_Ile) { FBufor.Write(p_Bufor, p_Ile); }
    // The same with a format pattern; the result goes out in code page 1250.
    void ZapiszTxt(StringView p_Maska, std::initializer_list<FormatArg> p_Parametry);
    void ZapiszLinie(StringView p_Maska, std::initializer_list<FormatArg> p_Parametry);
    // A text as UTF-8 in double quotes (in single quotes, code page 1250, for 8-bit readers);
    // 8-bit text in single quotes.
    void ZapiszTekst(StringView p_Tekst);
    void ZapiszTekstUTF8(StringView p_Tekst);
    void ZapiszTekst8(std::string_view p_Tekst);
    void ZapiszLiczbe(int64_t p_Liczba);
    // A field's name as written (code page 1250), made once per class of a run of objects.
    const AnsiString& NazwaPola(TKlasaTObiekt p_Klasa, NrPola p_Nr);
    void Flush() { FBufor.Flush(); }
    int64_t Zapisane() const { return FBufor.Zapisane(); }
    void PrzewidzZapis(int64_t p_Ile) { FBufor.PrzewidzZapis(p_Ile); }

private:
    void ZapiszKawalki(std::string_view bajty, char cudzyslow);
    TBuforZapisu FBufor;
    // The bytes of the text being written: one buffer for every value.
    AnsiString FBajtyTekstu;
    TKlasaTObiekt FKlasaNazw = nullptr;
    std::vector<AnsiString> FNazwy;
    std::vector<bool> FZnaneNazwy;
    std::string FAkapitStr;
};
