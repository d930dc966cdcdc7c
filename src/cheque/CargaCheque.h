#pragma once
// The cheque program's start-up without windows: the argument of five keys,
// then the payment, its bank movement and account read into a Tcheque.
#include "cheque/uDigestor.h"

#include <QString>
#include <optional>

namespace platform {
class Database;
}

namespace cheque {

// The first line of the message of a cheque that cannot be made.
inline const QString MensagemChequeNaoGerado = QStringLiteral("Não foi possivel gerar o cheque");

// That message with the keys asked for and the database looked in (a line left
// out when empty); keys longer than 40 characters are cut.
QString TextoChequeNaoGerado(const QString &chaves, const QString &banco);

// CONCOD,PAGCOD,MBACOD,MOECOD,RPGCOD; 0 where not given.
struct ChavesCheque {
    int CONCOD = 0;
    int PAGCOD = 0;
    int MBACOD = 0;
    int MOECOD = 0;
    int RPGCOD = 0;
};

// The five keys of the argument, in order, split at ","; a part that is not
// an integer, and a missing part, give 0; parts after the fifth are ignored.
ChavesCheque LeChaves(const QString &argumento);

// True when the keys name a cheque: an account, a bank movement and one of
// payment, extra-budget movement or remains-to-pay payment.
bool ChavesSuficientes(const ChavesCheque &chaves);

// The keys as the argument gives them: "1,1,1,0,0".
QString TextoChaves(const ChavesCheque &chaves);

// A text split at its line breaks (CR LF, LF or CR); a break at the end adds
// no empty line.
QStringList LinhasDoHistorico(const QString &texto);

struct ChequeCarregado {
    QString NomeEntidade;   // ENTNOME of the first ENTIDADE row
    Tcheque cheque;
};

// Reads the entity, the payment (by the first of PAGCOD, MOECOD, RPGCOD given),
// the bank movement, the account with its agency and the signatories, in one
// transaction. Nothing when the payment, the movement or the account is not
// found (or lacks its date or amount). Database errors propagate.
std::optional<ChequeCarregado> CarregaCheque(platform::Database &db, const ChavesCheque &chaves);

// The start-up's two steps. The keys of the first argument, or nothing after
// the message of a cheque that cannot be made (no database is opened).
std::optional<ChavesCheque> ChavesDoArgumento(const QStringList &argumentos);
// The connection set from the settings file's varneoCon and the cheque read;
// nothing after that message or the error box of a failure.
std::optional<ChequeCarregado> AbreCheque(platform::Database &db, const ChavesCheque &chaves);

}
