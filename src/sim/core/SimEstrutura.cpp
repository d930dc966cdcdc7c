/*
 * Brings an older Firebird database up to the columns, types and constraints listed here, and
 * repairs data for the run. Schema changes are lists of Passo; executaPassos walks a list in
 * order, comandoNecessario compares each step with the system tables, and execSchema runs the
 * statement still needed. What was run, refused or kept is gathered in SimResultadoEstrutura. The
 * repairs are separate statements, but SimApagaLinhasOrfas needs the GOVERNO column that the steps
 * add, and the history deletion reads the UNDSIMINDIVIDUAL values that
 * SimCorrigeCarregadorUnidades rewrites.
 */
#include "SimEstrutura.h"

#include "platform/Database.h"

#include <QRegularExpression>
#include <vector>

namespace {

// Adiciona tests for the column's name and leaves an existing one alone whatever its type;
// GaranteTipo also compares the type and may widen it.
enum class Acao { Adiciona, GaranteTipo, RemoveRestricao, ChavePrimaria };

// A step touches nothing until comandoNecessario reads it. Names are in capitals because they are
// matched against the system tables, where Firebird stores unquoted identifiers that way.
struct Passo {
    Acao acao;
    QString tabela;
    QString nome;    // column or constraint
    // For ChavePrimaria this text goes into the statement as it stands and is also split at the
    // commas to check each column. RemoveRestricao leaves it empty.
    QString tipo;    // column type, or the key's columns
};

Passo adiciona(const char *tabela, const char *coluna, const char *tipo)
{
    return {Acao::Adiciona, QString::fromLatin1(tabela), QString::fromLatin1(coluna), QString::fromLatin1(tipo)};
}
Passo garanteTipo(const char *tabela, const char *coluna, const char *tipo)
{
    return {Acao::GaranteTipo, QString::fromLatin1(tabela), QString::fromLatin1(coluna), QString::fromLatin1(tipo)};
}
Passo removeRestricao(const char *tabela, const char *restricao)
{
    return {Acao::RemoveRestricao, QString::fromLatin1(tabela), QString::fromLatin1(restricao), {}};
}
Passo governo(const char *tabela)
{
    return adiciona(tabela, "GOVERNO", "INTEGER");
}

// The steps in the order they run. A column that the newer layouts re-create
// with another type is one GaranteTipo step: TF_RUBRICA becomes VARCHAR(15);
// PR_VL_PARCELA1 keeps (or is widened to) NUMERIC(15,2), wide enough for the
// instalment values it holds.
std::vector<Passo> passos()
{
    // PR_VL_PARCELA1 comes twice: Adiciona creates it where it is missing, the later GaranteTipo
    // widens one that is smaller. A NUMERIC(12,2) column passes the first step untouched and is
    // altered by the second, as its 10 integer digits fit in 13.
    std::vector<Passo> p = {
        adiciona("SIM_BC305", "BC_NAT_SALDOINI", "VARCHAR(1)"),
        adiciona("SIM_BC305", "CONTA", "VARCHAR(100)"),
        removeRestricao("SIM_LQ612", "FK_SIM_LQ612_1"),
        removeRestricao("SIM_NP604", "FK_SIM_NP604_1"),
        adiciona("SIM_XD614", "XD_COMPET_SIM", "VARCHAR(6)"),
        adiciona("SIM_XD614", "XD_VALOR_PRINCIPAL", "NUMERIC(15,2)"),
        adiciona("SIM_XD614", "XD_VALOR_JUROS", "NUMERIC(15,2)"),
        removeRestricao("SIM_LI501", "FK_SIM_LI501_1"),
        removeRestricao("SIM_MC504", "FK_SIM_MC504_1"),
        removeRestricao("SIM_EL610", "FK_SIM_EL610_1"),
        removeRestricao("SIM_NF602", "FK_SIM_NF602_1"),
        removeRestricao("SIM_LQ612", "PK_SIM_LQ612"),
        adiciona("SIM_PE502", "PE_NUM_EDITAL", "VARCHAR(8)"),
        adiciona("SIM_PE502", "PE_MOD_PROC", "VARCHAR(1)"),
        adiciona("SIM_PE502", "PE_DT_EDITAL", "INTEGER"),
        adiciona("SIM_ARQUIVOS", "SOMAVARNEO", "VARCHAR(15)"),
        adiciona("SIM_ARQUIVOS", "TOTSIM", "VARCHAR(20)"),
        adiciona("SIM_ARQUIVOS", "TOTVARNEO", "VARCHAR(20)"),
        adiciona("SIM_PR972", "PR_VL_PARCELA1", "NUMERIC(15,2)"),
        garanteTipo("SIM_TF807", "TF_RUBRICA", "VARCHAR(15)"),
        adiciona("SIM_RP984", "RP_COMPETENCIA", "VARCHAR(6)"),
        adiciona("SIM_CO511", "CO_CPF_GESTRO_ORIG", "VARCHAR(11)"),
        adiciona("SIM_TR401", "TR_COMP_FONTE", "VARCHAR(4)"),
        adiciona("SIM_AT402", "AT_COMP_FONTE", "VARCHAR(4)"),
        adiciona("SIM_BE307", "BE_COMP_FONTE", "VARCHAR(4)"),
        adiciona("SIM_NE601", "NE_COMP_FONTE", "VARCHAR(4)"),
        adiciona("SIM_BA308", "BA_COMP_FONTE", "VARCHAR(4)"),
        adiciona("SIM_AR971", "AR_PER_META_RENTABILIDADE", "NUMERIC(5,2)"),
        adiciona("SIM_AR971", "AR_META_RENTABILIDADE", "VARCHAR(60)"),
        adiciona("SIM_PR972", "PR_QTD_PARCELAS", "VARCHAR(3)"),
        adiciona("SIM_PR972", "PR_DT_VENC_PARCELA1", "INTEGER"),
        garanteTipo("SIM_PR972", "PR_VL_PARCELA1", "NUMERIC(15,2)"),
        adiciona("SIM_LT505", "OC_EMAIL", "VARCHAR(100)"),
        adiciona("SIM_LT505", "OC_VENCEDOR", "VARCHAR(1)"),
        adiciona("SIM_TR401", "TR_CD_RUBRICA_COM", "VARCHAR(3)"),
        adiciona("SIM_BR301", "BR_CD_RUBRICA_COM", "VARCHAR(3)"),
        adiciona("SIM_AT402", "AT_CD_RUBRICA_COM", "VARCHAR(3)"),
        {Acao::ChavePrimaria, QStringLiteral("SIM_TR401"), QStringLiteral("PK_SIM_TR401"),
         QStringLiteral("TR_EXERCICIO, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_NUMERO_TALAO, "
                        "TR_DATA_TALAO, TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE")},
        adiciona("SIM_TR401", "TR_CD_RUBRICA_COM", "VARCHAR(3)"),
        adiciona("SIM_TR401", "TR_COMP_FONTE", "VARCHAR(4)"),
    };
    // Built ahead of the loop because they are slotted in behind the GOVERNO step of certain
    // tables; linha45, linha46 and linha47 are appended a second time near the end.
    const Passo linha43 = garanteTipo("SIM_ARQUIVOS", "TOTSIM", "VARCHAR(20)");
    const Passo linha44 = garanteTipo("SIM_ARQUIVOS", "TOTVARNEO", "VARCHAR(20)");
    const Passo linha45 = adiciona("SIM_NE601", "NE_SUB_ELEMENTO", "VARCHAR(6)");
    const Passo linha46 = adiciona("SIM_BA308", "BA_SUB_ELEMENTO", "VARCHAR(6)");
    const Passo linha47 = adiciona("SIM_BC305", "BC_COMP_FONTE", "CHAR(4)");
    const Passo linha48 = adiciona("SIM_BC305", "BC_GRUPO_FONTE", "CHAR(1)");

    for (const char *tabela :
         {"SIM_AD977", "SIM_CF802", "SIM_TF807", "SIM_OR608", "SIM_XE615", "SIM_DS952", "SIM_AF959", "SIM_CR956",
          "SIM_FP958", "SIM_AP951", "SIM_IR954", "SIM_BO981", "SIM_RB982", "SIM_BP980", "SIM_BN983", "SIM_ARQUIVOS",
          "SIM_RP984", "SIM_PR972", "SIM_CI965", "SIM_MI966", "SIM_IN967", "SIM_CN968", "SIM_ME969", "SIM_LR970",
          "SIM_AR971", "SIM_BA308", "SIM_BE307", "SIM_BB306", "SIM_BC305", "SIM_RC999", "SIM_DX304", "SIM_BD302",
          "SIM_RX303", "SIM_DT704", "SIM_RT703", "SIM_DP609", "SIM_XD614", "SIM_EG611", "SIM_EL610", "SIM_AE606",
          "SIM_PF613", "SIM_CP605", "SIM_NP604", "SIM_DA805", "SIM_MF705", "SIM_IF603", "SIM_NF602", "SIM_LQ612",
          "SIM_NE601", "SIM_PS537", "SIM_DL507", "SIM_SO903", "SIM_MO902", "SIM_OS901", "SIM_CT513", "SIM_CO511",
          "SIM_TL506", "SIM_LT505", "SIM_PE502", "SIM_LI501", "SIM_MC504", "SIM_CL503", "SIM_AX404", "SIM_TX403",
          "SIM_EF607", "SIM_OD109", "SIM_CX107", "SIM_UG108", "SIM_GE101", "SIM_CB106", "SIM_BR301", "SIM_AT402",
          "SIM_TR401"}) {
        p.push_back(governo(tabela));
        const QString t = QString::fromLatin1(tabela);
        if (t == QLatin1String("SIM_ARQUIVOS")) {
            p.push_back(linha43);
            p.push_back(linha44);
        } else if (t == QLatin1String("SIM_AR971")) {
            // These two alter SIM_NE601 and SIM_BA308, not the table of this turn; SIM_AR971
            // merely fixes their place in the order.
            p.push_back(linha45);
            p.push_back(linha46);
        } else if (t == QLatin1String("SIM_BC305")) {
            p.push_back(linha47);
            p.push_back(linha48);
        }
    }
    // A repeated step gives no statement once its column is there. If the first attempt was
    // refused it is tried again, and can then appear twice in recusados.
    p.push_back(governo("SIM_BC305"));
    p.push_back(governo("SIM_ARQUIVOS"));
    p.push_back(linha47);
    p.push_back(adiciona("SIM_BB306", "BB_GRUPO_FONTE", "CHAR(1)"));
    p.push_back(adiciona("SIM_BB306", "BB_ESPECIFICA_FONTE", "CHAR(9)"));
    p.push_back(adiciona("SIM_BB306", "BB_COMP_FONTE", "CHAR(4)"));
    p.push_back(linha46);
    p.push_back(linha45);
    p.push_back(adiciona("SIM_AP951", "AP_NOME_CARGO", "VARCHAR(100)"));
    p.push_back(adiciona("SIM_FP958", "FP_TETO_REMUNERA", "NUMERIC(12,2)"));
    return p;
}

// The older run's statements: those before its checks (parte 1) and those
// after the revenue repair (parte 2). A column re-created there with another
// type is one GaranteTipo step as in the per-governo list.
std::vector<Passo> passosAntigos(int parte)
{
    if (parte == 2)
        return {
            removeRestricao("SIM_LQ612", "FK_SIM_LQ612_1"),
            removeRestricao("SIM_NP604", "FK_SIM_NP604_1"),
            adiciona("SIM_XD614", "XD_COMPET_SIM", "VARCHAR(6)"),
            adiciona("SIM_XD614", "XD_VALOR_PRINCIPAL", "NUMERIC(15,2)"),
            adiciona("SIM_XD614", "XD_VALOR_JUROS", "NUMERIC(15,2)"),
        };
    // Order matters for TOTSIM and TOTVARNEO: GaranteTipo brings them to VARCHAR(20) first, so the
    // VARCHAR(15) Adiciona steps further down find the columns present and do nothing. CONTA is
    // wider here than in passos(); the run that creates the column decides its width.
    return {
        garanteTipo("SIM_ARQUIVOS", "TOTSIM", "VARCHAR(20)"),
        garanteTipo("SIM_ARQUIVOS", "TOTVARNEO", "VARCHAR(20)"),
        adiciona("SIM_PR972", "PR_VL_PARCELA1", "NUMERIC(15,2)"),
        garanteTipo("SIM_TF807", "TF_RUBRICA", "VARCHAR(15)"),
        adiciona("SIM_RP984", "RP_COMPETENCIA", "VARCHAR(6)"),
        adiciona("SIM_CO511", "CO_CPF_GESTRO_ORIG", "VARCHAR(11)"),
        adiciona("SIM_TR401", "TR_COMP_FONTE", "VARCHAR(4)"),
        adiciona("SIM_AT402", "AT_COMP_FONTE", "VARCHAR(4)"),
        adiciona("SIM_BE307", "BE_COMP_FONTE", "VARCHAR(4)"),
        adiciona("SIM_NE601", "NE_COMP_FONTE", "VARCHAR(4)"),
        adiciona("SIM_BA308", "BA_COMP_FONTE", "VARCHAR(4)"),
        adiciona("SIM_AR971", "AR_PER_META_RENTABILIDADE", "NUMERIC(5,2)"),
        adiciona("SIM_AR971", "AR_META_RENTABILIDADE", "VARCHAR(60)"),
        adiciona("SIM_PR972", "PR_QTD_PARCELAS", "VARCHAR(3)"),
        adiciona("SIM_PR972", "PR_DT_VENC_PARCELA1", "INTEGER"),
        garanteTipo("SIM_PR972", "PR_VL_PARCELA1", "NUMERIC(15,2)"),
        adiciona("SIM_LT505", "OC_EMAIL", "VARCHAR(100)"),
        adiciona("SIM_TR401", "TR_CD_RUBRICA_COM", "VARCHAR(3)"),
        adiciona("SIM_BR301", "BR_CD_RUBRICA_COM", "VARCHAR(3)"),
        adiciona("SIM_AT402", "AT_CD_RUBRICA_COM", "VARCHAR(3)"),
        {Acao::ChavePrimaria, QStringLiteral("SIM_TR401"), QStringLiteral("PK_SIM_TR401"),
         QStringLiteral("TR_EXERCICIO, TR_CODIGO_ORGAO, TR_CODIGO_UNIDADE, TR_CODIGO_RUBRICA, TR_NUMERO_TALAO, "
                        "TR_DATA_TALAO, TR_GRUPO_FONTE, TR_ESPECIFICA_FONTE")},
        adiciona("SIM_ARQUIVOS", "SOMAVARNEO", "VARCHAR(15)"),
        adiciona("SIM_BC305", "BC_NAT_SALDOINI", "VARCHAR(1)"),
        adiciona("SIM_BC305", "CONTA", "VARCHAR(200)"),
        adiciona("SIM_ARQUIVOS", "TOTSIM", "VARCHAR(15)"),
        adiciona("SIM_ARQUIVOS", "TOTVARNEO", "VARCHAR(15)"),
        removeRestricao("SIM_EL610", "FK_SIM_EL610_1"),
        removeRestricao("SIM_NF602", "FK_SIM_NF602_1"),
        removeRestricao("SIM_LQ612", "PK_SIM_LQ612"),
        adiciona("SIM_PE502", "PE_MOD_PROC", "VARCHAR(1)"),
        adiciona("SIM_PE502", "PE_DT_EDITAL", "INTEGER"),
        adiciona("SIM_PE502", "PE_NUM_EDITAL", "VARCHAR(8)"),
        adiciona("SIM_LT505", "OC_VENCEDOR", "VARCHAR(1)"),
        removeRestricao("SIM_LI501", "FK_SIM_LI501_1"),
        removeRestricao("SIM_MC504", "FK_SIM_MC504_1"),
    };
}

// A column type reduced to what decides whether a change narrows it.
struct TipoColuna {
    enum Familia { Texto, Numero, Outro } familia = Outro;
    bool fixo = false;   // CHAR rather than VARCHAR
    int tamanho = 0;     // characters
    int precisao = 0;
    int escala = 0;
    // NUMERIC(15,2) leaves 15 - 2 = 13 digits before the point.
    int digitosInteiros() const { return precisao - escala; }
    // Compares all five fields, fixo included: CHAR(15) against VARCHAR(15) is unequal, so
    // GaranteTipo alters the column although the length stays.
    bool operator==(const TipoColuna &) const = default;
};

// Reads a type as the step lists write it: capitals, no blanks. Text it cannot read comes back as
// Outro, and a text or numeric column is then left as it is.
TipoColuna tipoDeclarado(const QString &tipo)
{
    static const QRegularExpression forma(QStringLiteral("^(VARCHAR|CHAR|NUMERIC)\\((\\d+)(?:,(\\d+))?\\)$"));
    TipoColuna t;
    if (tipo == QLatin1String("INTEGER")) {
        t.familia = TipoColuna::Numero;
        // Same figure that tipoAtual gives for an INTEGER column without a stored precision, so
        // the two compare equal.
        t.precisao = 10;
        return t;
    }
    const auto m = forma.match(tipo);
    if (!m.hasMatch())
        return t;
    if (m.captured(1) == QLatin1String("NUMERIC")) {
        t.familia = TipoColuna::Numero;
        t.precisao = m.captured(2).toInt();
        t.escala = m.captured(3).toInt();
    } else {
        t.familia = TipoColuna::Texto;
        t.fixo = m.captured(1) == QLatin1String("CHAR");
        t.tamanho = m.captured(2).toInt();
    }
    return t;
}

TipoColuna tipoAtual(platform::Database &db, const QString &tabela, const QString &coluna)
{
    platform::Query q = db.query(QStringLiteral(
        "SELECT F.RDB$FIELD_TYPE AS TIPO, F.RDB$CHARACTER_LENGTH AS TAMANHO, F.RDB$FIELD_PRECISION AS PRECISAO, "
        "F.RDB$FIELD_SCALE AS ESCALA FROM RDB$RELATION_FIELDS R "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
        "WHERE R.RDB$RELATION_NAME = :T AND R.RDB$FIELD_NAME = :C"));
    q.bind(QStringLiteral("T"), tabela).bind(QStringLiteral("C"), coluna).exec();
    TipoColuna t;
    if (!q.next())
        return t;
    const qint64 tipo = q.integer(QStringLiteral("TIPO"));
    switch (tipo) {
    case 14:   // CHAR
    case 37:   // VARCHAR
        t.familia = TipoColuna::Texto;
        t.fixo = tipo == 14;
        t.tamanho = int(q.integer(QStringLiteral("TAMANHO")));
        break;
    // NUMERIC columns arrive here too, stored as scaled integers: NUMERIC(5,2) is type 8 with
    // precision 5 and scale -2.
    case 7:    // SMALLINT
    case 8:    // INTEGER
    case 16: { // BIGINT
        t.familia = TipoColuna::Numero;
        const int precisao = int(q.integer(QStringLiteral("PRECISAO")));
        // Plain integers carry no precision, so the digits of the largest value stand in: 5 for
        // 32767, 10 for 2147483647, 19 for BIGINT.
        t.precisao = precisao > 0 ? precisao : (tipo == 7 ? 5 : tipo == 8 ? 10 : 19);
        t.escala = -int(q.integer(QStringLiteral("ESCALA")));
        break;
    }
    default:
        break;
    }
    return t;
}

// True when changing atual to alvo cannot lose a value it may hold.
bool alargaOuIgual(const TipoColuna &atual, const TipoColuna &alvo)
{
    // A current type that is not text passes without a length check; a conversion the database
    // refuses ends in recusados. VARCHAR(10) to VARCHAR(15) passes, VARCHAR(20) to VARCHAR(15)
    // does not.
    if (alvo.familia == TipoColuna::Texto)
        return atual.familia != TipoColuna::Texto || atual.tamanho <= alvo.tamanho;
    // Both sides of the decimal point must fit. INTEGER to NUMERIC(15,2) passes with 10 <= 13 and
    // 0 <= 2; NUMERIC(15,4) to NUMERIC(15,2) fails although 11 <= 13, because two decimals would
    // be cut.
    if (alvo.familia == TipoColuna::Numero)
        return atual.familia == TipoColuna::Numero && atual.digitosInteiros() <= alvo.digitosInteiros()
               && atual.escala <= alvo.escala;
    return false;
}

bool restricaoExiste(platform::Database &db, const QString &tabela, const QString &restricao)
{
    return db.exists(QStringLiteral("SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = :T "
                                    "AND RDB$CONSTRAINT_NAME = :R"),
                     {{QStringLiteral("T"), tabela}, {QStringLiteral("R"), restricao}});
}

bool temChavePrimaria(platform::Database &db, const QString &tabela)
{
    return db.exists(QStringLiteral("SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = :T "
                                    "AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
                     {{QStringLiteral("T"), tabela}});
}

// The statement a step still needs on this database; empty when none.
QString comandoNecessario(platform::Database &db, const Passo &passo, QStringList &mantidos)
{
    if (!db.tableExists(passo.tabela))
        return {};
    switch (passo.acao) {
    case Acao::Adiciona:
        if (db.columnExists(passo.tabela, passo.nome))
            return {};
        return QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(passo.tabela, passo.nome, passo.tipo);
    case Acao::GaranteTipo: {
        if (!db.columnExists(passo.tabela, passo.nome))
            return QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(passo.tabela, passo.nome, passo.tipo);
        const TipoColuna atual = tipoAtual(db, passo.tabela, passo.nome);
        const TipoColuna alvo = tipoDeclarado(passo.tipo);
        if (atual == alvo)
            return {};
        // A change that could lose values is reported rather than tried, and a column is listed
        // once even if several steps ask for it. VARCHAR(30) under a VARCHAR(20) step stays 30.
        if (!alargaOuIgual(atual, alvo)) {
            const QString coluna = passo.tabela + u'.' + passo.nome;
            if (!mantidos.contains(coluna))
                mantidos << coluna;
            return {};
        }
        return QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3").arg(passo.tabela, passo.nome, passo.tipo);
    }
    case Acao::RemoveRestricao:
        if (!restricaoExiste(db, passo.tabela, passo.nome))
            return {};
        return QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(passo.tabela, passo.nome);
    case Acao::ChavePrimaria: {
        // A table holds one primary key, whatever its name, and another kind of constraint may
        // already own this name; either way ADD CONSTRAINT would fail.
        if (temChavePrimaria(db, passo.tabela) || restricaoExiste(db, passo.tabela, passo.nome))
            return {};
        // Every key column has to exist first; the list has a blank after each comma, hence the
        // trimming. Null or duplicate key values are left for the database to refuse.
        for (const QString &coluna : passo.tipo.split(u','))
            if (!db.columnExists(passo.tabela, coluna.trimmed()))
                return {};
        return QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY (%3)")
            .arg(passo.tabela, passo.nome, passo.tipo);
    }
    }
    return {};
}

}

namespace {

// A refused statement is recorded and the walk goes on, so one failure does not hold back the
// steps after it.
SimResultadoEstrutura executaPassos(platform::Database &db, const std::vector<Passo> &lista)
{
    SimResultadoEstrutura resultado;
    std::size_t i = 0;
    while (i < lista.size()) {
        // The steps up to the next statement needed are read in one
        // transaction; the statement commits on its own, and the steps after
        // it read the form it left.
        QString comando;
        platform::inTransaction(db, [&] {
            // i moves past the step that produced the statement before the loop ends, so a refused
            // step is not read again forever. With three steps of which the second needs work, the
            // first round reads 0 and 1, the second reads 2 and finds nothing.
            for (; i < lista.size() && comando.isEmpty(); ++i)
                comando = comandoNecessario(db, lista[i], resultado.mantidos);
        });
        if (comando.isEmpty())
            break;
        if (db.execSchema(comando))
            resultado.executados << comando;
        else
            resultado.recusados << comando;
    }
    return resultado;
}

}

SimResultadoEstrutura SimAdicoesEstruturaAntiga(platform::Database &db, int parte)
{
    return executaPassos(db, passosAntigos(parte));
}

void SimApagaHistoricoUnidadesIndividuais(platform::Database &db)
{
    struct Tabela {
        const char *nome;
        // Prefix of the table's column names: NE gives NE_CODIGO_ORGAO and NE_CODIGO_UNIDADE.
        const char *prefixo;
    };
    static const Tabela tabelas[] = {{"SIM_TR401", "TR"}, {"SIM_AT402", "AT"}, {"SIM_DP609", "DP"},
                                     {"SIM_CP605", "CP"}, {"SIM_PF613", "PF"}, {"SIM_EG611", "EG"},
                                     {"SIM_EL610", "EL"}, {"SIM_NP604", "NP"}, {"SIM_LQ612", "LQ"},
                                     {"SIM_AE606", "AE"}, {"SIM_NE601", "NE"}};
    // Nothing to do without a unit that sends its own SIM.
    if (!db.exists(QStringLiteral("SELECT FIRST 1 1 FROM UNIDADEORCAMENTARIA WHERE UNDSIMINDIVIDUAL = 2")))
        return;
    for (const Tabela &t : tabelas) {
        const QString prefixo = QString::fromLatin1(t.prefixo);
        // Organ and unit are compared as one joined text, 02 and 01 as 0201; if either part is
        // null the row stays. Table and column names cannot be bound as parameters, hence the
        // arg().
        db.exec(QStringLiteral("DELETE FROM %1 H WHERE EXISTS (SELECT 1 FROM UNIDADEORCAMENTARIA U "
                               "WHERE U.UNDSIMINDIVIDUAL = 2 AND U.UNDCODORGAO || U.UNDCODIGO = "
                               "H.%2_CODIGO_ORGAO || H.%2_CODIGO_UNIDADE)")
                    .arg(QString::fromLatin1(t.nome), prefixo));
    }
}

void SimCriaContaRestosAPagar(platform::Database &db, const SimParametrosGeracao &p)
{
    // The year is appended as text and 1 taken off the whole number: for 2024, entity type 2 gives
    // 200002024 - 1 = 200002023, any other type 100002023. The code thus ends in the previous
    // year, the same one the name carries.
    const qint64 codigo = (QStringLiteral("%1%2").arg(p.tipoEntidade == 2 ? 20000 : 10000).arg(p.exercicio))
                              .toLongLong()
                          - 1;
    // Presence is judged by the code alone, so an account already there keeps its name and
    // repeated runs add no second one.
    if (db.exists(QStringLiteral("SELECT FIRST 1 1 FROM CONTAS_EXTRAORC WHERE CEOCOD = :C"), {{"C", codigo}}))
        return;
    const QString anterior = QString::number(p.exercicio - 1);
    db.exec(QStringLiteral("INSERT INTO CONTAS_EXTRAORC (CEOCOD, CEOCONTAPLANO, CEONOME, CEOABREVIACAO, CEOPODER, "
                           "CEOCODIGOSEQ, CEONATUREZASALDO) VALUES (:C, '212160200000000', :NOME, "
                           "'RESTOS A PAGAR ', '1', (SELECT COALESCE(MAX(CEOCODIGOSEQ), 0) + 1 FROM CONTAS_EXTRAORC), "
                           "'C')"),
            {{QStringLiteral("C"), codigo}, {QStringLiteral("NOME"), QStringLiteral("RESTOS A PAGAR ") + anterior}});
}

SimResultadoEstrutura SimAdicoesEstrutura(platform::Database &db, bool primeiraGeracao)
{
    if (!primeiraGeracao)
        return {};
    return executaPassos(db, passos());
}

// On an older database the schema steps must come first. They add GOVERNO without a default, so
// existing rows hold null: SIM_MF705 rows not filled since are deleted, while SIM_BC305 rows with
// null stay, as NULL = 0 is not true.
void SimApagaLinhasOrfas(platform::Database &db)
{
    db.exec(QStringLiteral("DELETE FROM SIM_BC305 WHERE GOVERNO = 0"));
    db.exec(QStringLiteral("DELETE FROM SIM_MF705 WHERE GOVERNO IS NULL"));
}

void SimCorrigeOrgaoUnidadeReceitas(platform::Database &db, const SimParametrosGeracao &p)
{
    // Both conditions are needed to skip: a run that is not per governo makes the repair whatever
    // tipoGoverno holds.
    if (p.porGoverno && p.tipoGoverno == 2)
        return;
    // The EXISTS keeps out receipts without a budget row, whose organ and unit the subselects
    // would otherwise set to null. IS DISTINCT FROM counts null as a value, so a receipt with a
    // null organ is filled, which <> would miss.
    db.exec(QStringLiteral(
        "UPDATE RECEITA_ORC R SET "
        "REOORGAO = (SELECT O.ORCORGAO FROM ORCAMENTORECEITA O WHERE O.ORCCOD = R.REOORCAMENTORECEITA), "
        "REOUNIDADE = (SELECT O.ORCUNIDADE FROM ORCAMENTORECEITA O WHERE O.ORCCOD = R.REOORCAMENTORECEITA) "
        "WHERE EXISTS (SELECT 1 FROM ORCAMENTORECEITA O WHERE O.ORCCOD = R.REOORCAMENTORECEITA "
        // A receipt that has its organ and unit already is not written again.
        "AND (O.ORCORGAO IS DISTINCT FROM R.REOORGAO OR O.ORCUNIDADE IS DISTINCT FROM R.REOUNIDADE))"));
}

void SimCorrigeCarregadorUnidades(platform::Database &db, const SimParametrosGeracao &p)
{
    // This branch touches units of type '02' and nothing else. A later run with tipoGoverno 2 does
    // not come here but goes through the two updates below.
    if (p.primeiraGeracao && p.tipoGoverno == 2) {
        db.exec(QStringLiteral("UPDATE UNIDADEORCAMENTARIA SET UNDSIMINDIVIDUAL = UNDGOVERNO "
                               "WHERE UNDTIPOUNIDADEADM = '02'"));
        return;
    }
    QString doMes;
    platform::Params params;
    // Later runs take in units whose opening date falls in the month number of the run; a unit
    // with no opening date gives null and is left out.
    if (!p.primeiraGeracao) {
        doMes = QStringLiteral(" AND EXTRACT(MONTH FROM UNDDATAABERTURA) = :MES");
        params.emplace_back(QStringLiteral("MES"), p.mesNumero());
    }
    // Units marked 2 that are not of type '02' go back to their own governo first. COALESCE lets a
    // null type count as different from '02'.
    db.exec(QStringLiteral("UPDATE UNIDADEORCAMENTARIA SET UNDSIMINDIVIDUAL = UNDGOVERNO "
                           "WHERE UNDSIMINDIVIDUAL = 2 AND COALESCE(UNDTIPOUNIDADEADM, '') <> '02'")
                + doMes,
            params);
    params.emplace_back(QStringLiteral("PREFEITURA"), p.governoPrefeitura);
    // What is null or differs from UNDGOVERNO goes to the prefeitura's governo, while 2 stays. A
    // unit changed from 2 to its UNDGOVERNO 1 above is left alone; one with 3 and UNDGOVERNO 1 is
    // reassigned. The outer parentheses make the appended month condition cover both halves of the
    // OR.
    db.exec(QStringLiteral("UPDATE UNIDADEORCAMENTARIA SET UNDSIMINDIVIDUAL = :PREFEITURA "
                           "WHERE (UNDSIMINDIVIDUAL IS NULL "
                           "OR (UNDSIMINDIVIDUAL <> 2 AND UNDSIMINDIVIDUAL IS DISTINCT FROM UNDGOVERNO))")
                + doMes,
            params);
}

void SimCorrigeComplementoReceitaOrcamento(platform::Database &db)
{
    db.exec(QStringLiteral("UPDATE SIM_RE201 SET RE_CD_RUBRICA_COM = '000' "
                           "WHERE RE_CD_RUBRICA_COM IS NULL OR RE_CD_RUBRICA_COM = ''"));
}

void SimCorrigeNomesContasExtra(platform::Database &db, const SimParametrosGeracao &p,
                                const SimLigacoesJanela &janela)
{
    if (p.porGoverno)
        janela.etapa(QStringLiteral("corrige descrição das contas extra"));
    struct Conta {
        qint64 camara;
        qint64 outros;
        const char *nome;
    };
    static const Conta contas[] = {
        {200010000, 100010000, "Salario Familia"},
        {200020000, 100020000, "Salario Maternidade"},
        {200030000, 100030000, "Contribuicao Previdenciaria - Regime Proprio"},
        {200040000, 100040000, "Contribuicao Previdenciaria - INSS"},
        {299999999, 199999999, "Repasse do Duodecimo da Camara"},
    };
    // A missing account is not created, and a name edited by hand is overwritten. Entity type 2
    // gives the name Salario Familia to 200010000, any other type to 100010000.
    for (const Conta &c : contas)
        db.exec(QStringLiteral("UPDATE CONTAS_EXTRAORC SET CEONOME = :NOME WHERE CEOCOD = :CODIGO"),
                {{QStringLiteral("NOME"), QString::fromLatin1(c.nome)},
                 {QStringLiteral("CODIGO"), p.tipoEntidade == 2 ? c.camara : c.outros}});
}
