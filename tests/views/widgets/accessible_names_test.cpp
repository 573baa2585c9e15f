#include "views/widgets/accessible_names.h"

#include <gtest/gtest.h>

using namespace qb;

TEST(AccessibleNames, ToolTipWordsLeaveOutOnlyTheKeyAtTheEnd)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Nova aba (Ctrl+T)", "Nova aba"},
        {"Nova aba\t(Ctrl+T)  \n", "Nova aba"},
        {"Voltar (Alt+Esquerda) ", "Voltar"},
        {"Mostrar (ocultos) e mais", "Mostrar (ocultos) e mais"}, // not at the end
        {"Ordenar (nome (A–Z))", "Ordenar (nome (A–Z))"}, // nested: no key of its own
        {"Pasta (a) (Ctrl+N)", "Pasta (a)"}, // only the last parentheses
        {"Fechar ()", "Fechar"},
        {"(Ctrl+W)", ""},
        {"Abrir)", "Abrir)"},
        {"  Sem atalho  ", "Sem atalho"},
        {"Início\u00a0(Alt+Home)", "Início"}, // a no-break space before stays, then trims
        {"", ""},
    };
    for (const auto &[toolTip, words] : cases)
        EXPECT_EQ(toolTipWords(QString::fromUtf8(toolTip)), QString::fromUtf8(words)) << toolTip;
}
