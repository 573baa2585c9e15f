#pragma once

#include <QDateTime>
#include <QString>

namespace qb {

// How far `then` lies from `now`, as a person says it, with the largest whole unit
// that fits: "agora" under a minute either way; "ontem", "semana passada", "mês
// passado", "ano passado" (and "amanhã", "próxima semana", "próximo mês", "próximo
// ano") for exactly one day, week, month or year; otherwise "há %1 minutos" … "há %1
// anos" behind and "em %1 minutos" … "em %1 anos" ahead. A month counts 30 days, a
// year 365. Shared by every relative age the program shows.
QString relativeTimeText(const QDateTime &then, const QDateTime &now);

} // namespace qb
