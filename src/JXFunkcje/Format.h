#pragma once
// The system's format patterns: %s %d %u %x %X %f %.Nf %e %g %%, with optional "-", width and
// precision. Every message built from a pattern goes through here so texts come out exactly.
#include "JXFunkcje/Tekst.h"
#include <initializer_list>

class FormatArg {
public:
    enum class Rodzaj { Calkowita, BezZnaku, Zmienna, Tekst };
    FormatArg(int v) : rodzaj(Rodzaj::Calkowita), i(v) {}
    FormatArg(long v) : rodzaj(Rodzaj::Calkowita), i(v) {}
    FormatArg(long long v) : rodzaj(Rodzaj::Calkowita), i(v) {}
    FormatArg(unsigned v) : rodzaj(Rodzaj::BezZnaku), u(v) {}
    FormatArg(unsigned long v) : rodzaj(Rodzaj::BezZnaku), u(v) {}
    FormatArg(unsigned long long v) : rodzaj(Rodzaj::BezZnaku), u(v) {}
    FormatArg(double v) : rodzaj(Rodzaj::Zmienna), d(v) {}
    FormatArg(StringView v) : rodzaj(Rodzaj::Tekst), s(v) {}
    FormatArg(const String& v) : rodzaj(Rodzaj::Tekst), s(v) {}
    FormatArg(const Char* v) : rodzaj(Rodzaj::Tekst), s(v) {}

    Rodzaj rodzaj;
    long long i = 0;
    unsigned long long u = 0;
    double d = 0;
    StringView s;
};

// Raises EConvertError for a pattern that does not fit its arguments, as the platform does.
String Format(StringView wzorzec, std::initializer_list<FormatArg> argumenty);
