#pragma once
// Faults that tests inject at the unpacker's steps which can fail for want of memory or of a
// thread: a test sets the hook, and the step it names, for the member it names, fails as the
// system would make it fail (std::bad_alloc). No program sets it.

enum class TPunktUsterki {
    puWatek,         // a thread of the inflate starts (member -1: a worker inflating ahead)
    puWarsztat,      // a worker's own decompressor and input are made (member -1)
    puPrzydzial,     // room in the ring is given to a member inflated ahead
    puInflacjaCala,  // a member is read and inflated whole
    puStrumien,      // the streaming inflate of a member starts
    puZapis,         // a piece of a member is written into the temporary file
    puPrzeniesienie, // what installing a member needs is got, before the installed file moves
    puOdsuniety,     // the installed file has just moved aside (a moment only, never a fault)
};

// True when the step p_Punkt of member p_NrCzlonu is to fail. Called from any thread.
using TUsterkaTestowa = bool (*)(TPunktUsterki p_Punkt, int p_NrCzlonu);

// Null takes the hook away.
void UstawUsterkeTestowa(TUsterkaTestowa p_Usterka);

// Raises std::bad_alloc when the test's hook says that this step of member p_NrCzlonu fails.
void SprawdzUsterke(TPunktUsterki p_Punkt, int p_NrCzlonu);
// A moment where nothing may raise: the hook is told of it (a test acts there), its answer is
// not asked for.
void ChwilaTestowa(TPunktUsterki p_Punkt, int p_NrCzlonu);
