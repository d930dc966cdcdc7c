#include "cheque/CargaCheque.h"

#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <QCoreApplication>

namespace cheque {

namespace {

// Each kind of payment read under the same names: organ, unit, date, payee, history.
const QString PagamentoSql = QStringLiteral(
    "SELECT E.EMPORGAO AS ORGAO, E.EMPUNIDADE AS UNIDADE, P.PAGDATA AS DATA, S.PESNOME AS FAVORECIDO, "
    "P.PAGHISTORICO AS HISTORICO FROM PAGAMENTO P JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO "
    "JOIN PESSOA S ON S.PESCOD = E.EMPPESSOA WHERE P.PAGCOD = :CHAVE");
const QString ExtraSql = QStringLiteral(
    "SELECT M.MOEORGAO AS ORGAO, M.MOEUNIDADE AS UNIDADE, M.MOEDATA AS DATA, S.PESNOME AS FAVORECIDO, "
    "M.MOEHISTORICO AS HISTORICO FROM MOVIMENTO_EXTRA M JOIN PESSOA S ON S.PESCOD = M.MOEPESSOA "
    "WHERE M.MOECOD = :CHAVE");
const QString RestosSql = QStringLiteral(
    "SELECT E.RPEORGAOATUAL AS ORGAO, E.RPEUNIDADEATUAL AS UNIDADE, P.RPGDATA AS DATA, S.PESNOME AS FAVORECIDO, "
    "P.RPGHISTORICO AS HISTORICO FROM RPPAGAMENTO P JOIN RPEMPENHO E ON E.RPECOD = P.RPGRPEMPENHO "
    "JOIN PESSOA S ON S.PESCOD = E.RPEPESSOA WHERE P.RPGCOD = :CHAVE");

int parte(const QString &texto)
{
    bool ok = false;
    const int n = texto.toInt(&ok);
    return ok ? n : 0;
}

} // namespace

ChavesCheque LeChaves(const QString &argumento)
{
    QString resto = argumento + u',';
    int chaves[5] = {};
    for (int &chave : chaves) {
        const qsizetype virgula = resto.indexOf(u',');
        if (virgula < 0)
            break;
        chave = parte(resto.left(virgula));
        resto.remove(0, virgula + 1);
    }
    return {chaves[0], chaves[1], chaves[2], chaves[3], chaves[4]};
}

bool ChavesSuficientes(const ChavesCheque &chaves)
{
    return chaves.CONCOD != 0 && chaves.MBACOD != 0
           && (chaves.PAGCOD != 0 || chaves.MOECOD != 0 || chaves.RPGCOD != 0);
}

QStringList LinhasDoHistorico(const QString &texto)
{
    if (texto.isEmpty())
        return {};
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    if (t.endsWith(u'\n'))
        t.chop(1);
    return t.split(u'\n');
}

std::optional<ChequeCarregado> CarregaCheque(platform::Database &db, const ChavesCheque &chaves)
{
    return platform::inTransaction(db, [&]() -> std::optional<ChequeCarregado> {
        ChequeCarregado r;
        r.NomeEntidade =
            db.scalar(QStringLiteral("SELECT FIRST 1 ENTNOME FROM ENTIDADE ORDER BY ENTCOD")).toString();

        const auto [sql, chave] = chaves.PAGCOD != 0   ? std::pair{PagamentoSql, chaves.PAGCOD}
                                  : chaves.MOECOD != 0 ? std::pair{ExtraSql, chaves.MOECOD}
                                                       : std::pair{RestosSql, chaves.RPGCOD};
        platform::Query pagamento = db.query(sql);
        pagamento.bind(QStringLiteral("CHAVE"), chave).exec();
        if (!pagamento.next() || pagamento.isNull(QStringLiteral("DATA")))
            return std::nullopt;
        const QString orgao = pagamento.text(QStringLiteral("ORGAO"));
        const QString unidade = pagamento.text(QStringLiteral("UNIDADE"));
        const QDate data = pagamento.value(QStringLiteral("DATA")).toDate();

        platform::Query movimento = db.query(QStringLiteral(
            "SELECT MBANUMDOCUMENTO, MBADIGITO, MBAVALOR FROM MOV_BANCO WHERE MBACOD = :CHAVE"));
        movimento.bind(QStringLiteral("CHAVE"), chaves.MBACOD).exec();
        if (!movimento.next() || movimento.isNull(QStringLiteral("MBAVALOR")))
            return std::nullopt;

        platform::Query conta = db.query(QStringLiteral(
            "SELECT C.CONBANCO, C.CONNUMERO, C.CONDV, C.CONNOMECLATURA, A.AGENUMERO, A.AGEDV FROM CONTA C "
            "LEFT JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA WHERE C.CONCOD = :CHAVE"));
        conta.bind(QStringLiteral("CHAVE"), chaves.CONCOD).exec();
        if (!conta.next())
            return std::nullopt;

        TDigestor digestor;
        digestor.Conexao = &db;
        digestor.Data = data;
        digestor.UnidadeGestora = BuscaUnidadeGestora(db, orgao, unidade);
        digestor.Orgao = orgao;
        digestor.Unidade = unidade;
        digestor.CarregaAssinaturas();

        Tcheque &c = r.cheque;
        c.Banco = conta.text(QStringLiteral("CONBANCO"));
        c.Agencia = conta.text(QStringLiteral("AGENUMERO"));
        c.DigitoAgencia = conta.text(QStringLiteral("AGEDV"));
        c.Conta = conta.text(QStringLiteral("CONNUMERO"));
        c.DigitoConta = conta.text(QStringLiteral("CONDV"));
        c.NumeroCheque = movimento.text(QStringLiteral("MBANUMDOCUMENTO"));
        c.DigitoCheque = movimento.text(QStringLiteral("MBADIGITO"));
        c.Valor = movimento.money(QStringLiteral("MBAVALOR")).formatPlain().replace(u'.', u',');
        c.Favorecido = pagamento.text(QStringLiteral("FAVORECIDO"));
        c.Data = data;
        c.NomeConta = conta.text(QStringLiteral("CONNOMECLATURA"));
        c.Tesoureiro = digestor.Tesoureiro;
        c.Ordenador = digestor.Ordenador;
        c.Historico = LinhasDoHistorico(pagamento.text(QStringLiteral("HISTORICO")));
        return r;
    });
}

namespace {

void naoGerado(const QString &chaves, const QString &banco)
{
    platform::prompt().message(QCoreApplication::applicationName(), TextoChequeNaoGerado(chaves, banco),
                               platform::PromptIcon::Warning);
}

} // namespace

QString TextoChequeNaoGerado(const QString &chaves, const QString &banco)
{
    QString texto = MensagemChequeNaoGerado + QStringLiteral(".\nPagamento (conta, pagamento, movimento bancário, "
                                                             "movimento extra-orçamentário, restos a pagar): ")
                    + (chaves.size() > 40 ? chaves.left(40) + QStringLiteral("...") : chaves);
    if (!banco.isEmpty())
        texto += QStringLiteral("\nBanco de dados: ") + banco;
    return texto;
}

QString TextoChaves(const ChavesCheque &chaves)
{
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(chaves.CONCOD)
        .arg(chaves.PAGCOD)
        .arg(chaves.MBACOD)
        .arg(chaves.MOECOD)
        .arg(chaves.RPGCOD);
}

std::optional<ChavesCheque> ChavesDoArgumento(const QStringList &argumentos)
{
    const ChavesCheque chaves = LeChaves(argumentos.value(0));
    if (ChavesSuficientes(chaves))
        return chaves;
    // The database the settings name, when there is one (nothing is opened).
    QString banco;
    try {
        banco = platform::IniFile(platform::settingsFilePath()).value(QStringLiteral("varneoCon"), QStringLiteral("Database"));
    } catch (const VarneoError &) {
    }
    naoGerado(argumentos.value(0), banco);
    return std::nullopt;
}

std::optional<ChequeCarregado> AbreCheque(platform::Database &db, const ChavesCheque &chaves)
{
    try {
        db.configure(platform::ConnectionSettings::fromIni(platform::IniFile(platform::settingsFilePath())));
        std::optional<ChequeCarregado> carregado = CarregaCheque(db, chaves);
        if (!carregado)
            naoGerado(TextoChaves(chaves), db.settings().database);
        return carregado;
    } catch (const VarneoError &e) {
        platform::showErrorBox(e.message());
        return std::nullopt;
    }
}

}
