#pragma once
// The registry layer's error (a value of the wrong data type, a failed read or write); portable
// so that logic fed by an in-memory registry raises the same.
#include "JXFunkcje/Wyjatki.h"

class ERegistryException : public Exception {
public:
    using Exception::Exception;
};
