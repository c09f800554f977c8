#pragma once
// The library's exceptions; each carries a message in the system's words.
#include <cstdint>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "JXFunkcje/Tekst.h"

class Exception : public std::exception {
public:
    explicit Exception(String message);
    const String& Message() const { return FMessage; }
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    String FMessage;
    std::string FUtf8;
};

// The text of any error: the library's own message, else the runtime's (UTF-8) text.
String KomunikatWyjatku(const std::exception& e);

// The library's own errors.
class JXException : public Exception {
public:
    using Exception::Exception;
};

// Memory ran out: "Brak pamięci" and what was being done ("podczas odczytu danych").
class EBrakPamieci : public JXException {
public:
    explicit EBrakPamieci(const String& p_Kontekst);
};

// The work, with running out of memory (std::bad_alloc, or a size beyond what a container
// can hold) turned into EBrakPamieci with p_Kontekst.
template <class F> decltype(auto) ZBrakiemPamieci(const Char* p_Kontekst, F&& p_Praca) {
    try {
        return p_Praca();
    } catch (const std::bad_alloc&) {
        throw EBrakPamieci(p_Kontekst);
    } catch (const std::length_error&) {
        throw EBrakPamieci(p_Kontekst);
    }
}

// A broken invariant: the message plus where it was detected.
class EAssertionFailed : public Exception {
public:
    EAssertionFailed(const String& message, const char* plik, int linia);
    const char* Plik() const { return FPlik; }
    int Linia() const { return FLinia; }

private:
    const char* FPlik;
    int FLinia;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EStreamError : public Exception {
public:
    using Exception::Exception;
};

// "Stream read error"
class EReadError : public EStreamError {
public:
    EReadError();
    using EStreamError::EStreamError;
};

// "Stream write error"
class EWriteError : public EStreamError {
public:
    EWriteError();
    using EStreamError::EStreamError;
};

// An operating-system error: its code and the system's description of it.
class EOSError : public Exception {
public:
    EOSError(uint32_t kod, const String& message) : Exception(message), FKod(kod) {}
    uint32_t Kod() const { return FKod; }

private:
    uint32_t FKod;
};

#define JX_ASSERT(warunek, message)                                                                \
    do {                                                                                           \
        if (!(warunek))                                                                            \
            throw EAssertionFailed((message), __FILE__, __LINE__);                                 \
    } while (0)
