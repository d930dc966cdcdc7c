#pragma once
// The cheque record filled at start-up, and the look-up of who signs it: the
// managing unit's treasurer and the budget unit's ordering officer in office
// on the payment date.
#include <QDate>
#include <QString>
#include <QStringList>

namespace platform {
class Database;
}

namespace cheque {

class Tcheque {
public:
    QString Banco;
    QString Agencia;
    QString DigitoAgencia;
    QString Conta;
    QString DigitoConta;
    QString NumeroCheque;
    QString DigitoCheque;
    QString Valor;   // the amount in the system's number format ("1500,00")
    QString Favorecido;
    QString NomeConta;
    QString Tesoureiro;
    QString Ordenador;
    QDate Data;
    QStringList Historico;
};

// The managing unit of an organ and budget unit: its newest link, whatever the
// payment date; 0 when there is none.
int BuscaUnidadeGestora(platform::Database &conexao, const QString &orgao, const QString &unidade);

// Inputs set one by one, then CarregaAssinaturas fills the outputs (empty when
// nobody is in office on the date). Database errors propagate.
class TDigestor {
public:
    platform::Database *Conexao = nullptr;
    QDate Data;
    int UnidadeGestora = 0;
    QString Orgao;
    QString Unidade;

    QString Tesoureiro;
    QString Ordenador;

    void CarregaAssinaturas();
};

}
