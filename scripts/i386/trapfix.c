/* Preloaded into the 32-bit Wine processes that qemu-i386 runs. qemu leaves the trap number of
   the signal context at -1; Wine's 32-bit signal handlers decide by it whether a fault is an
   access violation, a breakpoint or a division by zero, and read -1 as an illegal instruction.
   This library wraps the handlers Wine installs and fills the number in from the signal and its
   code. Built without any 32-bit C library headers: the few structures are spelled out. */

typedef void (*signal_handler)(int, void *, void *);

struct kernel_sigaction {
    void *handler;
    unsigned long mask[32];
    int flags;
    void *restorer;
};

extern void *dlsym(void *, const char *);
#define NEXT_SYMBOL ((void *)-1l)
#define SA_SIGINFO 4
#define SIGTRAP 5
#define SIGBUS 7
#define SIGFPE 8
#define SIGSEGV 11

/* i386 ucontext_t: uc_mcontext.gregs starts 20 bytes in; REG_TRAPNO is register 12. */
#define GREGS_OFFSET 20
#define REG_TRAPNO 12

static signal_handler wrapped[32];
static int (*next_sigaction)(int, const struct kernel_sigaction *, struct kernel_sigaction *);

static int trap_number(int sig, int code)
{
    switch (sig) {
    case SIGSEGV: return (code == 1 || code == 2) ? 14 : 13; /* page fault, else protection fault */
    case SIGBUS: return 17;                                  /* alignment check */
    case SIGTRAP: return code == 2 ? 1 : 3;                  /* single step, else breakpoint */
    case SIGFPE: return code == 1 ? 0 : code == 2 ? 4 : 16;  /* divide, overflow, x87 */
    }
    return -1;
}

static void with_trap_number(int sig, void *info, void *context)
{
    int code = ((int *)info)[2]; /* si_code */
    int *gregs = (int *)((char *)context + GREGS_OFFSET);
    if (gregs[REG_TRAPNO] == -1) gregs[REG_TRAPNO] = trap_number(sig, code);
    wrapped[sig](sig, info, context);
}

int sigaction(int sig, const struct kernel_sigaction *act, struct kernel_sigaction *old)
{
    struct kernel_sigaction copy;
    if (!next_sigaction) next_sigaction = dlsym(NEXT_SYMBOL, "sigaction");
    if (act && (act->flags & SA_SIGINFO) && act->handler != (void *)with_trap_number &&
        (sig == SIGSEGV || sig == SIGBUS || sig == SIGTRAP || sig == SIGFPE)) {
        copy = *act;
        wrapped[sig] = (signal_handler)act->handler;
        copy.handler = (void *)with_trap_number;
        act = &copy;
    }
    return next_sigaction(sig, act, old);
}
