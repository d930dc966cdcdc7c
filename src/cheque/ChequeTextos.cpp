/*
 * Turns a cheque record into the texts of its front and back. MontaFrente formats the record's
 * fields and looks up the city and the bank's logo in the database, and its number helpers raise
 * ConversionError for text that is not a number. ExtensoDoCheque instead lets a bad amount count
 * as zero, and DivideExtenso fits the words to a width measured by the caller's function. No state
 * is kept between calls.
 */
#include "cheque/ChequeTextos.h"

#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Text.h"
#include "platform/Dates.h"
#include "platform/AmountInWords.h"

namespace cheque {

namespace {

// A whole number with "." between groups of three digits.
QString agrupa(qint64 n)
{
    QString digitos = QString::number(n < 0 ? -n : n);
    // Dots go in from the right, so the places still to come do not shift: 1234567 becomes
    // 1234.567, then 1.234.567. The test i > 0 keeps 123 from getting a leading dot.
    for (qsizetype i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, u'.');
    return n < 0 ? u'-' + digitos : digitos;
}

// Blanks around the number are accepted, an empty text is not; campo serves just to label the
// message.
qint64 inteiro(const QString &texto, const char *campo)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um número válido (%2)").arg(texto, QLatin1String(campo)));
    return n;
}

Currency valorDe(const QString &texto)
{
    try {
        return Currency::fromString(texto.trimmed());
    } catch (const ConversionError &) {
        throw ConversionError(QStringLiteral("'%1' não é um valor válido").arg(texto));
    }
}

} // namespace

QString FormataValorCheque(const Currency &valor)
{
    QString r = valor.formatBr();
    // The comma is part of the test, so "0,50" loses its zero while "10,00" is left alone.
    if (r.startsWith(QStringLiteral("0,")))
        r.remove(0, 1);
    else if (r.startsWith(QStringLiteral("-0,")))
        r.remove(1, 1);
    return r;
}

QString FormataNumeroCheque(const QString &numero)
{
    const qint64 n = inteiro(numero, "número");
    return n == 0 ? QString() : agrupa(n);
}

QString ExtensoDoCheque(const QString &valor)
{
    Currency v;
    try {
        v = Currency::fromString(valor.trimmed());
    } catch (const ConversionError &) {
    }
    return QStringLiteral("( ") + ValorPorExtenso(v, true).trimmed() + QStringLiteral(" )");
}

ExtensoEmDuasLinhas DivideExtenso(const QString &extenso, int largura, const std::function<int(const QString &)> &mede)
{
    if (mede(extenso) <= largura)
        return {extenso, QString()};
    QString prefixo = extenso;
    // Drops one word at a time from the end. A first word wider than the line has no blank to cut
    // at and stays whole.
    while (mede(prefixo) > largura) {
        const qsizetype branco = prefixo.lastIndexOf(u' ');
        if (branco < 0)
            break;
        prefixo = prefixo.left(branco);
    }
    QString tracos;
    // The size test ends the loop even if mede does not grow with the dashes. At one unit per
    // character and width 10, "cento e vinte" is cut to "cento e"; three dashes reach 10, one is
    // chopped, and the lines are "--cento e" and "vinte".
    while (mede(tracos + prefixo) < largura && tracos.size() <= largura)
        tracos += u'-';
    tracos.chop(1);
    return {tracos + prefixo, extenso.mid(prefixo.size() + 1)};
}

QStringList LinhasVerso(const Tcheque &cheque)
{
    QStringList linhas{cheque.NomeConta + QStringLiteral(" Chq: ") + FormataNumeroCheque(cheque.NumeroCheque) + u'-'
                           + cheque.DigitoCheque,
                       QStringLiteral("\r"), CabecalhoHistorico};
    return linhas + cheque.Historico;
}

FrenteCheque MontaFrente(platform::Database &db, const QString &nomeEntidade, const Tcheque &cheque)
{
    FrenteCheque f;
    f.banco = cheque.Banco;
    f.agencia = cheque.Agencia;
    f.digitoAgencia = cheque.DigitoAgencia;
    f.conta = FormataNumeroCheque(cheque.Conta);
    f.digitoConta = cheque.DigitoConta;
    f.numeroCheque = cheque.NumeroCheque;
    FormataNumeroCheque(cheque.NumeroCheque);   // a cheque number must be a number
    f.digitoCheque = cheque.DigitoCheque;
    f.valor = FormataValorCheque(valorDe(cheque.Valor));
    f.favorecido = cheque.Favorecido;
    f.cidade = RemoveAcentos(db.scalar(QStringLiteral("SELECT FIRST 1 ENTCIDADE FROM ENTIDADE WHERE ENTNOME = :NOME"),
                                       {{QStringLiteral("NOME"), nomeEntidade}})
                                 .toString());
    // Day, month and year are cut from this text by position. An invalid date gives an empty text
    // and so empty parts, and NomeDoMes is not called for it.
    f.dataTexto = cheque.Data.toString(QStringLiteral("dd/MM/yyyy"));
    f.dia = f.dataTexto.mid(0, 2);
    f.mes = cheque.Data.isValid() ? NomeDoMes(f.dataTexto.mid(3, 2)) : QString();
    f.ano = f.dataTexto.mid(6, 4);
    f.ordenador = cheque.Ordenador.left(25);
    f.tesoureiro = cheque.Tesoureiro.left(25);
    // An empty or non-numeric bank throws here, before the logo query, which binds the number and
    // not the text.
    const qint64 banco = inteiro(cheque.Banco, "banco");
    f.logotipo = db.scalar(QStringLiteral("SELECT BANLOGO FROM BANCO WHERE BANCOD = :BANCO"),
                           {{QStringLiteral("BANCO"), banco}})
                     .toByteArray();
    return f;
}

QString NomeAssinatura(const QString &configurado, const QString &encontrado)
{
    return configurado.isEmpty() ? encontrado : configurado;
}

}
