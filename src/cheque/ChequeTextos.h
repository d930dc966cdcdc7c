#pragma once
// What the cheque window shows, computed without a window: the amounts and
// numbers in the cheque's patterns, the date's parts, the words fitted to two
// lines and the back lines.
#include "cheque/uDigestor.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class Currency;

namespace platform {
class Database;
}

namespace cheque {

// An amount in the pattern "###,###,###.00": "1.500,00", ",50" (no digit
// before the comma below one).
QString FormataValorCheque(const Currency &valor);
// A whole number in the pattern "###,###": "123.456"; 0 gives "". Text that is
// not a whole number throws ConversionError.
QString FormataNumeroCheque(const QString &numero);

// The amount in words as the cheque writes it: "( " + words + " )"; a Valor
// that is not a number counts as 0.
QString ExtensoDoCheque(const QString &valor);

// The words on the cheque's two lines.
struct ExtensoEmDuasLinhas {
    QString linha1;
    QString linha2;
};
// The longest prefix of the words that ends before a blank and fits the first
// line goes there, after the dashes that fill the line up to its width (less
// one dash); the rest, after that blank, on the second line. Words that fit
// stay whole on the first line.
ExtensoEmDuasLinhas DivideExtenso(const QString &extenso, int largura, const std::function<int(const QString &)> &mede);

// The heading of the payment history on the back.
inline const QString CabecalhoHistorico =
    QStringLiteral("---------------------Histórico de  Pagamento--------------------");
// The back: account name and cheque, a line holding one carriage return, the
// heading, the history lines.
QStringList LinhasVerso(const Tcheque &cheque);

// The front's texts that come from the record and the database.
struct FrenteCheque {
    QString banco;
    QString agencia;
    QString digitoAgencia;
    QString conta;   // "###,###,###"
    QString digitoConta;
    QString numeroCheque;
    QString digitoCheque;
    QString valor;   // "###,###,###.00"
    QString favorecido;
    QString cidade;   // accents removed
    QString dataTexto;   // dd/mm/yyyy
    QString dia;
    QString mes;   // the month's name
    QString ano;
    QString ordenador;   // the look-up's names, 25 characters at most
    QString tesoureiro;
    QByteArray logotipo;   // BANLOGO of the bank, empty when none
};
// The city is ENTCIDADE of the entity named nomeEntidade. Conta, Valor and
// NumeroCheque that are not numbers and a Banco that is not an integer throw
// ConversionError.
FrenteCheque MontaFrente(platform::Database &db, const QString &nomeEntidade, const Tcheque &cheque);

// The name a signature line shows: the settings' name, else the looked-up one.
QString NomeAssinatura(const QString &configurado, const QString &encontrado);

}
