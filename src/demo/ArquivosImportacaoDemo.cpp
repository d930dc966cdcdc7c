/*
 * Writes the four import files of a demo month as comma-separated ANSI lines. The two payroll
 * files are read back from rows already staged in the database, while the two asset files are
 * built from a small table in the code, completed with values from the budget submission and from
 * a public agent. Both paths meet in linha, which formats a record from a kind's field list and a
 * lookup by column name, and in the escreve lambda, which names, writes and records each file. The
 * database must already hold the month's data, since an empty kind or a missing source row ends in
 * FileError.
 */
#include "ArquivosImportacaoDemo.h"

#include "GeradorMesSim.h"
#include "platform/AnsiText.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "sim/core/SimSiafic.h"
#include "sim/tools/ImportacaoFolhaSim.h"
#include "sim/tools/ImportacaoPatrimonioSim.h"

#include <QDir>
#include <map>

namespace {

// One record of a kind, its fields in the kind's order: texts quoted, numbers,
// days and months bare, amounts with two decimals; an empty value leaves the
// field empty.
QString linha(const TipoImportacaoSim &t, const std::function<QVariant(const QString &coluna)> &valor)
{
    // The text case comes first, so an empty text still gives a pair of quotes while an empty
    // number or amount gives nothing between its commas. An integer column loses leading zeros: 05
    // is written as 5.
    QStringList campos;
    for (const CampoImportacaoSim &c : t.campos) {
        const QVariant v = valor(c.coluna);
        if (c.formato.type == platform::CsvType::Text)
            campos << u'"' + v.toString().trimmed() + u'"';
        else if (v.isNull() || v.toString().trimmed().isEmpty())
            campos << QString();
        else if (c.formato.type == platform::CsvType::Decimal)
            campos << Currency::fromVariant(v).formatPlain();
        else
            campos << QString::number(v.toLongLong());
    }
    return campos.join(u',');
}

// The rows of a kind staged for the governo and competence, in the order given.
QStringList linhasEncenadas(platform::Database &db, const TipoImportacaoSim &t, const QString &competencia,
                            int governo, const QString &ordem)
{
    // Table, competence column and order are SQL identifiers, which cannot be bound as parameters,
    // so they are put into the statement; the values are bound. SELECT * lets linha fetch
    // whichever columns the kind lists by name.
    platform::Query q = db.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = :C AND GOVERNO = :G ORDER BY %3")
                                     .arg(t.tabela, t.colunaCompetencia, ordem));
    q.bind({{QStringLiteral("C"), competencia}, {QStringLiteral("G"), governo}}).exec();
    QStringList linhas;
    while (q.next())
        linhas << linha(t, [&](const QString &coluna) { return q.value(coluna); });
    return linhas;
}

}

QString PastaArquivosImportacaoDemo(const GeradorMesSim &g)
{
    return platform::mapFixedPath(QStringLiteral("c:\\quarvo\\demo\\") + CompetenciaSim(g.mes, g.exercicio));
}

QStringList EscreveArquivosImportacaoDemo(platform::Database &db, const GeradorMesSim &g, const QString &pasta)
{
    constexpr int governo = 1;
    if (!QDir().mkpath(pasta))
        throw FileError(QStringLiteral("Não foi possível criar a pasta ") + pasta);
    const QString competencia = CompetenciaSim(g.mes, g.exercicio);
    // Year first and the month padded to two digits: month 3 of 2024 gives 202403, so prefix FP
    // and extension CPF make FP202403.CPF.
    const QString sufixo = QStringLiteral("%1%2").arg(g.exercicio).arg(g.mes, 2, 10, QChar(u'0'));
    QStringList escritos;
    // An empty list is refused before the file is touched, and a path joins the result only after
    // its file was written. Files written earlier in the same call stay on disk when a later one
    // throws.
    const auto escreve = [&](const TipoImportacaoSim &t, const QString &extensao, const QStringList &linhas) {
        if (linhas.isEmpty())
            throw FileError(QStringLiteral("Nenhum registro %1 para %2").arg(t.prefixo, competencia));
        const QString caminho = QDir(pasta).filePath(t.prefixo + sufixo + u'.' + extensao);
        platform::writeAnsiLines(caminho, linhas);
        escritos << caminho;
    };

    escreve(TipoFolhaFP958(), QStringLiteral("CPF"),
            linhasEncenadas(db, TipoFolhaFP958(), competencia, governo,
                            QStringLiteral("FP_CODIGO_ORGAO, FP_CODIGO_UNIDADE, FP_TIPO_FOLHA")));
    escreve(TipoFolhaAF959(), QStringLiteral("CPF"),
            linhasEncenadas(db, TipoFolhaAF959(), competencia, governo, QStringLiteral("AF_CPF, AF_CODIGO_ITEM")));

    // The assets: the municipality and exercise of the year's submission, the
    // first agent of the governo responsible for them.
    std::map<QString, QVariant> comum;
    {
        // The block ends the two queries once their values are copied into comum.
        platform::Query ep = db.query(QStringLiteral("SELECT FIRST 1 EP_CODIGO_MUNICIPIO, EP_EXERCICIO FROM SIM_EP2004"));
        ep.exec();
        if (!ep.next())
            throw FileError(QStringLiteral("Sem o envio do orçamento do exercício"));
        // Ordering by CPF makes the choice repeatable: the agent with the lowest CPF of the
        // governo answers for both assets.
        platform::Query ap = db.query(QStringLiteral(
            "SELECT FIRST 1 AP_CODIGO_ORGAO, AP_CODIGO_UNIDADE, AP_CPF, AP_FORMA_INGRESSO, AP_TIPO_RELACAO, "
            "AP_EXP_NOMEACAO FROM SIM_AP951 WHERE GOVERNO = :G ORDER BY AP_CPF"));
        ap.bind({{QStringLiteral("G"), governo}}).exec();
        if (!ap.next())
            throw FileError(QStringLiteral("Sem agente público do governo %1").arg(governo));
        // The keys are column names without their kind's prefix, so one entry serves both the BP
        // and the BO column.
        comum = {{QStringLiteral("CODIGO_MUNICIPIO"), ep.value(QStringLiteral("EP_CODIGO_MUNICIPIO"))},
                 {QStringLiteral("EXERCICIO"), ep.value(QStringLiteral("EP_EXERCICIO")).toString().trimmed()},
                 {QStringLiteral("CODIGO_ORGAO"), ap.value(QStringLiteral("AP_CODIGO_ORGAO"))},
                 {QStringLiteral("CODIGO_UNIDADE"), ap.value(QStringLiteral("AP_CODIGO_UNIDADE"))},
                 {QStringLiteral("CPF_RESPONSAVEL"), ap.value(QStringLiteral("AP_CPF"))},
                 {QStringLiteral("FORMA_INGRESSO"), ap.value(QStringLiteral("AP_FORMA_INGRESSO"))},
                 {QStringLiteral("TIPO_RELACAO"), ap.value(QStringLiteral("AP_TIPO_RELACAO"))},
                 {QStringLiteral("EXP_NOMEACAO"), ap.value(QStringLiteral("AP_EXP_NOMEACAO"))}};
    }
    // Dates are packed into integers: for March 2024 the reference is 2024 * 100 + 3 = 202403 and
    // the registration day is 202403 * 100 + 15 = 20240315.
    const int referencia = g.exercicio * 100 + g.mes;
    const int registro = referencia * 100 + 15;
    // Amounts are kept as decimal text. Residual and depreciable value add up to the asset's
    // value, as in 450.00 + 4050.00 = 4500.00, and a new row should keep that sum.
    struct Bem {
        const char *tombo;   // the register number has its full 20 characters
        const char *descricao;
        const char *valor, *residual, *depreciavel;
        int vidaUtil;
    };
    const Bem bens[] = {
        {"00000000000000000001", "Computador de mesa com monitor e teclado", "4500.00", "450.00", "4050.00", 5},
        {"00000000000000000002", "Mesa de escritório com gavetas", "850.00", "85.00", "765.00", 10},
    };
    // Answers one column of one asset. The shared values are tried first, so a name found in comum
    // does not reach the tests below.
    const auto valorDoBem = [&](const Bem &b, const QString &coluna) -> QVariant {
        const QString campo = coluna.mid(coluna.indexOf(u'_') + 1);   // BP_VALOR_BEM: VALOR_BEM
        const auto c = comum.find(campo);
        if (c != comum.end())
            return c->second;
        // The one value that differs between the two kinds, which is why the full column name is
        // still looked at after its prefix was cut.
        if (campo == QLatin1String("TIPO_DOCUMENTO"))
            return coluna.startsWith(u"BP") ? QStringLiteral("980") : QStringLiteral("981");
        if (campo == QLatin1String("REG_TOMBO"))
            return QString::fromLatin1(b.tombo);
        if (campo == QLatin1String("DATA_REFERENCIA"))
            return referencia;
        if (campo == QLatin1String("DATA_REGISTRO") || campo == QLatin1String("DATA_DISPONIBIL"))
            return registro;
        if (campo == QLatin1String("DESCRICAO"))
            return QString::fromUtf8(b.descricao);
        if (campo == QLatin1String("CLASSIFICACAO"))
            return QStringLiteral("123110100");   // equipment and permanent material
        if (campo == QLatin1String("NATUREZA"))
            return 1;   // movable
        if (campo == QLatin1String("VALOR_BEM"))
            return QString::fromLatin1(b.valor);
        if (campo == QLatin1String("VALOR_RESIDUAL"))
            return QString::fromLatin1(b.residual);
        if (campo == QLatin1String("VALOR_DEPRECIAVEL"))
            return QString::fromLatin1(b.depreciavel);
        if (campo == QLatin1String("VIDA_UTIL"))
            return b.vidaUtil;
        if (campo == QLatin1String("AREA"))
            return QStringLiteral("0");
        // A null becomes an empty field in linha, quoted when the column is a text.
        return QVariant();   // the address fields of real estate
    };
    // The same two assets go into both files; BP is written before BO, which sets the order of the
    // returned paths.
    for (const TipoImportacaoSim *t : {&TipoPatrimonioBP980(), &TipoPatrimonioBO981()}) {
        QStringList linhas;
        for (const Bem &b : bens)
            linhas << linha(*t, [&](const QString &coluna) { return valorDoBem(b, coluna); });
        escreve(*t, QStringLiteral("PAT"), linhas);
    }
    return escritos;
}
