#pragma once
// Moves of files left for the next restart of the system (MoveFileExW with
// MOVEFILE_DELAY_UNTIL_REBOOT). The system keeps them in a value under HKEY_LOCAL_MACHINE, which
// only an administrator may write.

// Whether this process may schedule such moves.
bool CzyWolnoPrzenosicPoRestarcie();
