/*
 * Gives the windows small helpers for a yes/no question, a one-value query, a field check, the
 * entity's names and a folder choice. They share no state, so they can be called in any order. The
 * field check has several stages: compara ranks the field against a limit, tipo turns the rank
 * into pass or fail, and a failure moves the focus, shows the message and aborts or returns false.
 */
#include "uMascarasBanco.h"

#include "platform/Desktop.h"

#include "platform/DataRecord.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"

#include <QDir>
#include <QFileDialog>
#include <QWidget>

bool PerguntaSimNao(const QString &mensagem)
{
    return platform::prompt().question(QStringLiteral("Atenção"), mensagem, true, platform::PromptIcon::Question);
}

QVariant ConsultaValor(platform::Database &db, const QString &sql, const QString &campo)
{
    platform::Query q = db.query(sql);
    q.exec();
    if (!q.next())
        return QString();
    return q.value(campo);
}

namespace {

// Compares like the variants of the data sets: numbers as numbers, dates as
// dates, everything else as text; an empty field counts as the empty value
// of the compared type.
int compara(const QVariant &campo, const QVariant &valor)
{
    // A text limit is kept out of the numeric path even when it holds digits: against the text
    // "10" a field of 9 ranks higher, as "9" sorts after "1", while against the number 10 it ranks
    // lower.
    const auto numero = [](const QVariant &v, bool *ok) {
        if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
            *ok = false;
            return 0.0;
        }
        return v.toDouble(ok);
    };
    bool okValor = false;
    const double nValor = numero(valor, &okValor);
    if (okValor) {
        bool okCampo = false;
        // A null field stands for 0 here, so with the limit 0 and FalhaSeIgual an unfilled number
        // fails. A field that cannot be read as a number falls through to the later comparisons.
        double nCampo = campo.isNull() ? 0.0 : campo.toDouble(&okCampo);
        if (campo.isNull() || okCampo)
            return nCampo < nValor ? -1 : (nCampo > nValor ? 1 : 0);
    }
    if (valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime) {
        const QDateTime a = campo.toDateTime(), b = valor.toDateTime();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    const QString a = campo.isNull() ? QString() : campo.toString();
    const QString b = valor.isNull() ? QString() : valor.toString();
    return a.compare(b);
}

} // namespace

bool VerificaCamposObrigatorios(const platform::DataRecord &registro, const QString &campo, int tipo,
                                const QVariant &valor, const QString &mensagem, bool aborta, QWidget *controle)
{
    if (!registro.hasField(campo))
        throw DatabaseError(QStringLiteral("Campo '%1' não encontrado").arg(campo));
    const int c = compara(registro.fieldValue(campo), valor);
    bool falha = false;
    // A tipo outside the listed kinds leaves falha false, so the field passes.
    switch (tipo) {
    case FalhaSeIgual: falha = c == 0; break;
    case FalhaSeDiferente: falha = c != 0; break;
    case FalhaSeMenor: falha = c < 0; break;
    case FalhaSeMaior: falha = c > 0; break;
    case FalhaSeMaiorOuIgual: falha = c >= 0; break;
    case FalhaSeMenorOuIgual: falha = c <= 0; break;
    default: break;
    }
    if (!falha)
        return true;
    if (controle)
        controle->setFocus();
    if (!mensagem.isEmpty())
        MostraAviso(mensagem);
    if (aborta)
        platform::silentAbort();
    return false;
}

QString TInfoEntidade::NomeEstado(const QString &sigla, const QString &nome)
{
    // Siglas are matched exactly, capitals included: "SP" with "São Paulo " gives "Estado de São
    // Paulo", and one in none of the lists gives an empty text.
    static const QStringList comDo = {"AC", "AL", "AM", "AP", "CE", "DF", "ES", "MS",
                                      "MT", "PA", "PI", "PR", "RJ", "RN", "RR", "RS"};
    static const QStringList comDa = {"BA", "PB"};
    static const QStringList comDe = {"GO", "PE", "RO", "SC", "SE", "SP"};
    QString artigo;
    if (comDo.contains(sigla))
        artigo = QStringLiteral("do");
    else if (comDa.contains(sigla))
        artigo = QStringLiteral("da");
    else if (comDe.contains(sigla))
        artigo = QStringLiteral("de");
    else
        return {};
    return QStringLiteral("Estado %1 %2").arg(artigo, nome.trimmed());
}

void TInfoEntidade::Carrega(platform::Database &db)
{
    // The left join keeps the entity's row when its state has no match, so the municipality is
    // still filled. With no row at all both members keep their earlier values.
    platform::Query q = db.query(QStringLiteral(
        "SELECT TRIM(E.ENTCIDADE) AS MUNICIPIO, U.UNIFEDERATIVASIGLA AS SIGLA, U.UNIFEDERATIVADESC AS NOMEUF "
        "FROM ENTIDADE E LEFT JOIN UNIDADEFEDERATIVA U ON E.ENTUF = U.UNIFEDERATIVASIGLA"));
    q.exec();
    if (!q.next())
        return;
    Municipio = q.text(QStringLiteral("MUNICIPIO"));
    Estado = NomeEstado(q.text(QStringLiteral("SIGLA")).trimmed(), q.text(QStringLiteral("NOMEUF")));
}

bool SelecionaPasta(QWidget *dono, const QString &titulo, QString &caminho)
{
    // A folder that does not exist here starts the picker in the last folder used.
    const QString inicial = !caminho.isEmpty() && QDir(caminho).exists() ? caminho : platform::initialDialogFolder();
    const QString escolhida = QFileDialog::getExistingDirectory(dono, titulo, inicial);
    // Cancel gives an empty path; that and a path over 260 characters leave caminho as it was.
    if (escolhida.isEmpty() || escolhida.size() > 260)
        return false;
    caminho = escolhida;
    return true;
}
