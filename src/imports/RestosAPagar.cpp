/*
 * Works out which 2008 commitments still had something to pay and writes them with their balances.
 * A first pass over the twelve months puts liquidations, payments, their reversals and annulments
 * into three work tables. These are summed per commitment into hashes, the rows already stored are
 * read into sets, and a second pass over the NE files weighs each commitment against those sums.
 * The steps share the members of one Execucao and depend on their order. The run goes through
 * platform::inTransaction, and the success message follows only when that returns.
 */
#include "imports/RestosAPagar.h"

#include "platform/CsvReader.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Prompt.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace imports {

namespace {

using platform::CsvField;
using platform::CsvFile;
using platform::CsvType;

// Takes the progress calls when the context brings no progress object. It lives at namespace scope
// because Execucao keeps a reference to it.
ProgressoEstrutura semJanela;

// Selects the files, the RPEMPENHO rows counted as already carried and the value of RPEEXERCICIO.
// The three must stay the same year, or a second run would not recognise its own rows.
constexpr int Exercicio = 2008;

// A column and the format its field is read with. The column name is also handed to CsvFile::value
// with each read.
struct Campo {
    const char *coluna;
    CsvField formato;
};

constexpr CsvField T(int largura) { return CsvField{CsvType::Text, largura}; }
constexpr CsvField I{CsvType::Integer, 0};
constexpr CsvField D{CsvType::Decimal, 0};

// The kinds' fields by position (1-based in the files, 0-based here).
const std::vector<Campo> CamposLQ = {
    {"LQ_TIPO_DOCUMENTO", T(3)}, {"LQ_CODIGO_MUNICIPIO", T(3)}, {"LQ_EXERCICIO", I},
    {"LQ_CODIGO_ORGAO", T(2)},   {"LQ_CODIGO_UNIDADE", T(2)},   {"LQ_DATA_EMPENHO", I},
    {"LQ_EMPENHO", T(8)},        {"LQ_DATA_LIQUIDACAO", I},     {"LQ_DATA_REFERENCIA", I},
    {"LQ_LIQUIDANTE", T(40)},    {"LQ_SUBEMPENHO", T(3)},       {"LQ_VALOR_LIQUIDADO", D},
    {"LQ_COMPET_FOLHA", I},      {"LQ_TIPO_FOLHA", T(2)},       {"LQ_DATA_FOLHA", I},
    {"LQ_VALOR_FOLHA", D},
};
// The first pass addresses these entries by index (3, 4 and 6 the identity, 8 the payment order,
// 12 the amount), and EG lines reuse the first eight. Moving an entry means changing those indexes
// too.
const std::vector<Campo> CamposNP = {
    {"NP_TIPO_DOCUMENTO", T(3)}, {"NP_CODIGO_MUNICIPIO", T(3)}, {"NP_EXERCICIO", I},
    {"NP_CODIGO_ORGAO", T(2)},   {"NP_CODIGO_UNIDADE", T(2)},   {"NP_DATA_EMPENHO", I},
    {"NP_EMPENHO", T(8)},        {"NP_SUBEMPENHO", T(3)},       {"NP_NOTA", T(8)},
    {"NP_DATA_REFERENCIA", I},   {"NP_NUM_DOC_CAIXA", T(8)},    {"NP_DATA_NOTA", I},
    {"NP_VALOR_NOTA", D},        {"NP_EMENHADO_APAGAR", D},
};
const std::vector<Campo> CamposAE = {
    {"AE_TIPO_DOCUMENTO", T(3)},     {"AE_CODIGO_MUNICIPIO", T(3)}, {"AE_EXERCICIO", I},
    {"AE_CODIGO_ORGAO", T(2)},       {"AE_CODIGO_UNIDADE", T(2)},   {"AE_DATA_EMPENHO", I},
    {"AE_EMPENHO", T(8)},            {"AE_NOTA_ANULADA", T(8)},     {"AE_DATA_REFERENCIA", I},
    {"AE_DATA_ANULACAO", I},         {"AE_MODALIDADE", T(1)},       {"AE_HISTORICO", T(255)},
    {"AE_VALOR_ANTERIOR", D},        {"AE_VALOR_NOTA_ANULADO", D},  {"AE_VALOR_ATUAL", D},
};
// The reversal kinds' own fields 8 to 10 (their 1 to 7 are those of the kind they reverse).
const Campo CamposEL[] = {{"EL_DATA_LIQUIDACAO", I}, {"EL_DATA_ESTORNO", I}, {"EL_DATA_REFERENCIA", I}};
// These names serve the read alone: the values are stored in NP columns, the reversed order in
// NP_NOTA, the reversal date in NP_DATA_NOTA.
const Campo CamposEG[] = {{"EG_NP_ESTORNADA", T(8)}, {"EG_DATA_ESTORNO", I}, {"EG_DATA_REFERENCIA", I}};

// The fields of each kind's line.
const QHash<QString, int> CamposDoTipo = {{QStringLiteral("NE"), 38}, {QStringLiteral("LQ"), 16},
                                          {QStringLiteral("EL"), 12}, {QStringLiteral("NP"), 14},
                                          {QStringLiteral("EG"), 12}, {QStringLiteral("AE"), 15}};

// One prepared insert of a work table: the kind's columns and TIPO when it has one.
class Insercao {
public:
    // The field list is kept by reference, so it must outlive the object; the lists passed here
    // are namespace constants.
    Insercao(platform::Database &db, const QString &tabela, const std::vector<Campo> &campos, bool comTipo)
        : m_campos(campos), m_comTipo(comTipo),
          m_query(db.query(sql(tabela, campos, comTipo)))
    {
    }
    // valores: one per column, in the kind's order.
    void insere(const std::vector<QVariant> &valores, const QString &tipo = {})
    {
        // The index is not checked: valores needs at least as many entries as the kind has
        // columns, which leCampos ensures by sizing its result to the whole list.
        for (std::size_t i = 0; i < m_campos.size(); ++i)
            m_query.bind(QStringLiteral("P%1").arg(i), valores[i]);
        if (m_comTipo)
            m_query.bind(QStringLiteral("TIPO"), tipo);
        m_query.exec();
    }

private:
    // Markers are numbered by position, so insere can bind without knowing the column names. For
    // IMP_LQ with its 16 fields the values read ":P0, ..., :P15, :TIPO".
    static QString sql(const QString &tabela, const std::vector<Campo> &campos, bool comTipo)
    {
        QStringList colunas, marcas;
        for (std::size_t i = 0; i < campos.size(); ++i) {
            colunas << QString::fromLatin1(campos[i].coluna);
            marcas << QStringLiteral(":P%1").arg(i);
        }
        if (comTipo) {
            colunas << QStringLiteral("TIPO");
            marcas << QStringLiteral(":TIPO");
        }
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    }

    const std::vector<Campo> &m_campos;
    bool m_comTipo;
    platform::Query m_query;
};

// Fields 1 to n of a line as the kind declares them.
std::vector<QVariant> leCampos(const CsvFile &a, int i, const std::vector<Campo> &campos, std::size_t n)
{
    // Sized for all columns even when n is smaller: for a reversal the entries from n on start as
    // null and the caller fills them in.
    std::vector<QVariant> v(campos.size());
    for (std::size_t p = 0; p < n; ++p)
        v[p] = a.value(i, int(p) + 1, campos[p].formato, QString::fromLatin1(campos[p].coluna));
    return v;
}

// Reads one field whose place in the line differs from its place in the table. posicao is 1-based,
// as in the files.
QVariant leCampo(const CsvFile &a, int i, int posicao, const Campo &campo)
{
    return a.value(i, posicao, campo.formato, QString::fromLatin1(campo.coluna));
}

// A commitment's identity: its number, organ and unit as read.
QString chave(const QVariant &numero, const QVariant &orgao, const QVariant &unidade)
{
    // The separator keeps neighbouring parts from running together: without it "12" + "3" and "1"
    // + "23" would be the same key. Keys built from files, work tables and RPEMPENHO match only
    // when all three parts have the same text.
    return numero.toString() + u'\x1f' + orgao.toString() + u'\x1f' + unidade.toString();
}

Currency dinheiro(const QVariant &v)
{
    // Null counts as zero, for instance a SUM over rows that hold no amount.
    return v.isNull() ? Currency() : Currency::fromVariant(v);
}

// One run of the import. The hashes and sets filled by the early steps are what the second pass
// decides on, so an object is meant for a single executa.
class Execucao {
public:
    explicit Execucao(ContextoRestos &c) : m_c(c), m_db(c.db), m_barra(c.progresso ? *c.progresso : semJanela) {}

    void executa()
    {
        // leSaldos sums the whole tables, so rows left from an earlier run would be counted again
        // if they were not deleted first.
        for (const char *tabela : {"IMP_LQ", "IMP_NP", "IMP_AE"})
            m_db.exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabela)));
        primeiraPassagem();
        leSaldos();
        leRegistros();
        segundaPassagem();
    }

private:
    // Each line of a month's file; Label1 its path, Label2 the month or nothing.
    template <typename PorLinha>
    void percorre(const QString &tipo, int mes, bool mostraMes, PorLinha porLinha)
    {
        // A month without a file is passed over and is no error.
        const QString caminho = ArquivoSim(m_c.pasta, tipo, Exercicio, mes, QStringLiteral("DCD"));
        if (caminho.isEmpty())
            return;
        const CsvFile arquivo = CsvFile::read(caminho);
        // A line cut short or of another layout ends the run before it
        // counts a missing amount as zero, also one that its first field
        // would pass over.
        arquivo.checkText();
        // A kind that is not in CamposDoTipo yields 0 here, so a new kind needs its field count
        // there before it can be read.
        const int campos = CamposDoTipo.value(tipo);
        for (int i = 0; i < arquivo.size(); ++i)
            arquivo.checkFieldCount(i, campos);
        m_barra.fase(caminho, mostraMes ? QStringLiteral("%1/12").arg(mes) : QString());
        for (int i = 0; i < arquivo.size(); ++i) {
            porLinha(arquivo, i);
            m_barra.linha((i + 1) * 100 / arquivo.size());
        }
    }

    // Lines whose first field does not have exactly 3 characters are left out of the work tables,
    // and so out of the sums.
    static bool tipoValido(const CsvFile &a, int i) { return a.text(i, 1).size() == 3; }

    void primeiraPassagem()
    {
        Insercao lq(m_db, QStringLiteral("IMP_LQ"), CamposLQ, true);
        Insercao np(m_db, QStringLiteral("IMP_NP"), CamposNP, true);
        Insercao ae(m_db, QStringLiteral("IMP_AE"), CamposAE, false);
        // The amounts written so far per commitment and liquidation date, and
        // per commitment and payment order, whatever the row's kind.
        QHash<QString, Currency> liquidado, pago;
        // The order matters: a reversal carries no amount of its own and takes what has been
        // summed up to that point. LQ must come before EL and NP before EG within a month, and the
        // months must run upwards.
        for (int mes = 1; mes <= 12; ++mes) {
            percorre(QStringLiteral("LQ"), mes, false, [&](const CsvFile &a, int i) {
                if (!tipoValido(a, i))
                    return;
                const std::vector<QVariant> v = leCampos(a, i, CamposLQ, CamposLQ.size());
                // Keyed by commitment plus liquidation date, since an EL line names the
                // liquidation it reverses by that date. Several liquidations of one day add up
                // under one key.
                liquidado[chave(v[6], v[3], v[4]) + u'\x1f' + v[7].toString()] += dinheiro(v[11]);
                lq.insere(v, QStringLiteral("L"));
            });
            percorre(QStringLiteral("EL"), mes, false, [&](const CsvFile &a, int i) {
                if (!tipoValido(a, i))
                    return;
                std::vector<QVariant> v = leCampos(a, i, CamposLQ, 7);
                // The 12-field EL line is laid over the LQ columns: field 8 is the date of the
                // reversed liquidation and completes the key, field 9, the reversal date, goes to
                // LQ_DATA_FOLHA, and field 10 to LQ_DATA_REFERENCIA.
                v[7] = leCampo(a, i, 8, CamposEL[0]);
                v[14] = leCampo(a, i, 9, CamposEL[1]);
                v[8] = leCampo(a, i, 10, CamposEL[2]);
                // The reversal's row counts in the sum that a later one takes.
                Currency &soma = liquidado[chave(v[6], v[3], v[4]) + u'\x1f' + v[7].toString()];
                // Copied before the sum changes, because soma refers to the hash entry itself.
                // With 100.00 liquidated, the row gets 100.00 and the entry becomes 200.00. A key
                // not met before starts at zero and gives a row of zero.
                const Currency valor = soma;
                v[11] = QVariant::fromValue(valor);
                v[9] = v[10] = v[13] = QString();
                v[12] = 0;
                v[15] = QVariant::fromValue(Currency());
                soma += valor;
                lq.insere(v, QStringLiteral("A"));
            });
            percorre(QStringLiteral("NP"), mes, true, [&](const CsvFile &a, int i) {
                if (!tipoValido(a, i))
                    return;
                const std::vector<QVariant> v = leCampos(a, i, CamposNP, CamposNP.size());
                pago[chave(v[6], v[3], v[4]) + u'\x1f' + v[8].toString()] += dinheiro(v[12]);
                np.insere(v, QStringLiteral("L"));
            });
            percorre(QStringLiteral("EG"), mes, true, [&](const CsvFile &a, int i) {
                if (!tipoValido(a, i))
                    return;
                std::vector<QVariant> v = leCampos(a, i, CamposNP, 8);
                // The number of the reversed payment order takes the place of NP_NOTA, so the key
                // below meets the one under which the NP line was summed.
                v[8] = leCampo(a, i, 9, CamposEG[0]);
                v[11] = leCampo(a, i, 10, CamposEG[1]);
                v[9] = leCampo(a, i, 11, CamposEG[2]);
                Currency &soma = pago[chave(v[6], v[3], v[4]) + u'\x1f' + v[8].toString()];
                const Currency valor = soma;
                v[12] = QVariant::fromValue(valor);
                v[10] = QString();
                v[13] = QVariant::fromValue(Currency());
                soma += valor;
                np.insere(v, QStringLiteral("A"));
            });
            // An annulment states its own amount, so it needs no running sum and its table has no
            // TIPO.
            percorre(QStringLiteral("AE"), mes, true, [&](const CsvFile &a, int i) {
                if (tipoValido(a, i))
                    ae.insere(leCampos(a, i, CamposAE, CamposAE.size()));
            });
            m_barra.total(mes * 100 / 12);
        }
    }

    // The nets' parts per commitment, read once: annulled, liquidated less its
    // reversals, paid less its reversals.
    void leSaldos()
    {
        // Each query must return number, organ and unit in the order chave takes them, then the
        // amount. The grouping gives one row per commitment, so insert replaces nothing.
        auto le = [&](const QString &sql, QHash<QString, Currency> &destino) {
            platform::Query q = m_db.query(sql);
            q.exec();
            while (q.next())
                destino.insert(chave(q.value(0), q.value(1), q.value(2)), dinheiro(q.value(3)));
        };
        le(QStringLiteral("SELECT AE_EMPENHO, AE_CODIGO_ORGAO, AE_CODIGO_UNIDADE, SUM(AE_VALOR_NOTA_ANULADO) "
                          "FROM IMP_AE GROUP BY 1, 2, 3"),
           m_anulado);
        // Rows of kind L count for and rows of kind A against: liquidations of 100.00 and 50.00
        // with a reversal of 50.00 leave 100.00.
        le(QStringLiteral("SELECT LQ_EMPENHO, LQ_CODIGO_ORGAO, LQ_CODIGO_UNIDADE, "
                          "SUM(CASE WHEN TIPO = 'L' THEN LQ_VALOR_LIQUIDADO ELSE 0 END) - "
                          "SUM(CASE WHEN TIPO = 'A' THEN LQ_VALOR_LIQUIDADO ELSE 0 END) "
                          "FROM IMP_LQ GROUP BY 1, 2, 3"),
           m_liquidado);
        le(QStringLiteral("SELECT NP_EMPENHO, NP_CODIGO_ORGAO, NP_CODIGO_UNIDADE, "
                          "SUM(CASE WHEN TIPO = 'L' THEN NP_VALOR_NOTA ELSE 0 END) - "
                          "SUM(CASE WHEN TIPO = 'A' THEN NP_VALOR_NOTA ELSE 0 END) "
                          "FROM IMP_NP GROUP BY 1, 2, 3"),
           m_pago);
    }

    // The key counter, the current organ and unit, the commitments already
    // carried for 2008 and the natures held.
    void leRegistros()
    {
        // Read once and then counted on in memory. An empty table gives 0, so the first commitment
        // gets 1.
        platform::Query maior = m_db.query(QStringLiteral("SELECT COALESCE(MAX(RPECOD), 0) FROM RPEMPENHO"));
        maior.exec();
        if (maior.next())
            m_chave = maior.value(0).toInt();
        // The first unit in organ and unit order is written as the current one on every commitment
        // of the run. With an empty table both values stay null.
        platform::Query primeira = m_db.query(QStringLiteral(
            "SELECT FIRST 1 UNDCODORGAO, UNDCODIGO FROM UNIDADEORCAMENTARIA ORDER BY UNDCODORGAO, UNDCODIGO"));
        primeira.exec();
        if (primeira.next()) {
            m_orgaoAtual = primeira.value(0);
            m_unidadeAtual = primeira.value(1);
        }
        platform::Query carregados = m_db.query(
            QStringLiteral("SELECT RPENUMERO, RPEORGAO, RPEUNIDADE FROM RPEMPENHO WHERE RPEEXERCICIO = :EXERCICIO"));
        carregados.bind(QStringLiteral("EXERCICIO"), Exercicio).exec();
        while (carregados.next())
            m_carregados.insert(chave(carregados.value(0), carregados.value(1), carregados.value(2)));
        platform::Query naturezas = m_db.query(QStringLiteral("SELECT NATCOD FROM NATUREZADESPESA"));
        naturezas.exec();
        while (naturezas.next())
            m_naturezas.insert(naturezas.value(0).toString());
    }

    // The creditor of a commitment: by its CNPJ ("1") or CPF ("2"), a new
    // person when none holds it; none for an empty document or another kind.
    QVariant credor(const QString &tipo, const QString &documento, const QString &nome)
    {
        // The index picks the cache, the search and the insert of the document kind, and index + 1
        // is stored as PESTIPO. Other kinds give a null creditor.
        const int indice = tipo == u'1' ? 0 : tipo == u'2' ? 1 : -1;
        if (indice < 0 || documento.isEmpty())
            return {};
        // Found and newly created persons are both remembered, so a document is looked up once per
        // run and a creditor with many commitments is created once.
        QHash<QString, int> &vistos = m_pessoas[std::size_t(indice)];
        if (const auto it = vistos.constFind(documento); it != vistos.constEnd())
            return *it;
        const QString coluna = indice == 0 ? QStringLiteral("PESCNPJ") : QStringLiteral("PESCPF");
        // Both searches and the key query are created at the start of segundaPassagem; credor must
        // not be called before that.
        platform::Query &busca = indice == 0 ? *m_buscaCnpj : *m_buscaCpf;
        busca.bind(QStringLiteral("DOC"), documento).exec();
        int codigo = 0;
        if (busca.next()) {
            codigo = busca.value(0).toInt();
        } else {
            m_geraPessoa->exec();
            if (!m_geraPessoa->next())
                throw DatabaseError(QStringLiteral("SP_GEN_PESSOA_ID não devolveu uma chave"), DatabaseError::Refusal::Other);
            codigo = m_geraPessoa->value(0).toInt();
            // Prepared when the first new person of its kind turns up. The column is put into the
            // text because a column name cannot be a bound value.
            std::optional<platform::Query> &insere = m_inserePessoa[std::size_t(indice)];
            if (!insere)
                insere.emplace(m_db, QStringLiteral("INSERT INTO PESSOA (PESCOD, PESNOME, PESTIPO, %1) VALUES (:COD, "
                                                    ":NOME, :TIPO, :DOC)")
                                         .arg(coluna));
            insere->bind(QStringLiteral("COD"), codigo)
                .bind(QStringLiteral("NOME"), nome.left(50))
                .bind(QStringLiteral("TIPO"), indice + 1)
                .bind(QStringLiteral("DOC"), documento)
                .exec();
        }
        vistos.insert(documento, codigo);
        return codigo;
    }

    // Takes yyyymmdd: "20080315" is 15 March 2008. A short text, letters or an impossible day such
    // as "20080231" throws and ends the run.
    static QDate dataDe(const QString &texto)
    {
        bool a = false, m = false, d = false;
        const QDate data(texto.mid(0, 4).toInt(&a), texto.mid(4, 2).toInt(&m), texto.mid(6, 2).toInt(&d));
        if (!a || !m || !d || !data.isValid())
            throw ConversionError(QStringLiteral("'%1' não é uma data válida").arg(texto));
        return data;
    }

    void segundaPassagem()
    {
        // The file gives only the code of a nature, so the code also serves as its name.
        platform::Query natureza = m_db.query(QStringLiteral(
            "INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATTIPO, NATNIVEL) VALUES (:COD, :COD, 1, 5)"));
        platform::Query empenho = m_db.query(QStringLiteral(
            "INSERT INTO RPEMPENHO (RPECOD, RPENUMERO, RPEORGAO, RPEUNIDADE, RPEFUNCAO, RPESUBFUNCAO, RPEPROGRAMA, "
            "RPEPA, RPESUBPROJETO, RPENATUREZA, RPEPESSOA, RPEEXERCICIO, RPECENTROCUSTO, RPEDATA, RPEMODALIDADE, "
            "RPEVALOR, RPEHISTORICO, RPEORGAOATUAL, RPEUNIDADEATUAL, RPESTATUS, RPESTATUSMSG) VALUES (:COD, "
            ":NUMERO, :ORGAO, :UNIDADE, :FUNCAO, :SUBFUNCAO, :PROGRAMA, :PA, :SUBPROJETO, :NATUREZA, :PESSOA, "
            ":EXERCICIO, 1, :DATA, :MODALIDADE, :VALOR, :HISTORICO, :ORGAOATUAL, :UNIDADEATUAL, '1', '')"));
        platform::Query saldo = m_db.query(QStringLiteral(
            "INSERT INTO RPEMPENHOSALDO (RPSRPEMPENHO, RPSTIPO, RPSDATA, RPSVALOR) VALUES (:COD, :TIPO, :DATA, "
            ":VALOR)"));
        // When several persons hold the same document, the lowest PESCOD is taken, so the choice
        // does not vary between runs.
        const QString pessoa = QStringLiteral("SELECT FIRST 1 PESCOD FROM PESSOA WHERE %1 = :DOC ORDER BY PESCOD");
        m_buscaCnpj.emplace(m_db, pessoa.arg(QStringLiteral("PESCNPJ")));
        m_buscaCpf.emplace(m_db, pessoa.arg(QStringLiteral("PESCPF")));
        m_geraPessoa.emplace(m_db, QStringLiteral("SELECT ID FROM SP_GEN_PESSOA_ID"));

        auto texto = [](const CsvFile &a, int i, int posicao, int largura, const char *nome) {
            return a.value(i, posicao, T(largura), QString::fromLatin1(nome)).toString();
        };
        for (int mes = 1; mes <= 12; ++mes) {
            percorre(QStringLiteral("NE"), mes, true, [&](const CsvFile &a, int i) {
                const QString orgao = texto(a, i, 4, 2, "NE_CODIGO_ORGAO");
                const QString unidade = texto(a, i, 5, 2, "NE_CODIGO_UNIDADE");
                const QString numero = texto(a, i, 7, 8, "NE_EMPENHO");
                const QString identidade = chave(numero, orgao, unidade);
                // Covers commitments stored by an earlier run as well as those written earlier in
                // this one, so repeating the import adds only what is not there yet.
                if (m_carregados.contains(identidade))
                    return;
                // Advanced before the commitment is known to be open, so those left out below
                // leave gaps in RPECOD. Their nature is still stored.
                ++m_chave;
                const QString nat = texto(a, i, 15, 8, "NE_ELEMENTO");
                if (!m_naturezas.contains(nat)) {
                    natureza.bind(QStringLiteral("COD"), nat).exec();
                    m_naturezas.insert(nat);
                }
                // The commitment's net value. Example: 1000.00 with 200.00 annulled gives e =
                // 800.00; a commitment without annulments, liquidations or payments finds zero in
                // the hashes.
                const Currency e =
                    dinheiro(a.value(i, 19, D, QStringLiteral("NE_VALOR_EMPENHO"))) - m_anulado.value(identidade);
                const Currency l = m_liquidado.value(identidade), p = m_pago.value(identidade);
                // Nothing is left to pay, also when the whole value was annulled. Leaving here,
                // before the date and the creditor are read, means a settled commitment creates no
                // person and cannot stop the run with a bad date.
                if (p >= e)
                    return;
                const QDate data = dataDe(texto(a, i, 6, 8, "NE_DATA_EMPENHO"));
                const QVariant pessoaCredor =
                    credor(texto(a, i, 27, 1, "NE_TIPO_DOC_CREDOR"), texto(a, i, 28, 25, "NE_NUMERO_DOC_CREDOR").trimmed(),
                           texto(a, i, 29, 60, "NE_NOME_CREDOR"));
                empenho.bind(QStringLiteral("COD"), m_chave)
                    .bind(QStringLiteral("NUMERO"), numero)
                    .bind(QStringLiteral("ORGAO"), orgao)
                    .bind(QStringLiteral("UNIDADE"), unidade)
                    .bind(QStringLiteral("FUNCAO"), texto(a, i, 9, 2, "NE_CODIGO_FUNCAO"))
                    .bind(QStringLiteral("SUBFUNCAO"), texto(a, i, 10, 3, "NE_CODIGO_SUBFUCAO"))
                    .bind(QStringLiteral("PROGRAMA"), texto(a, i, 11, 4, "NE_CODIGO_PROGRAMA"))
                    .bind(QStringLiteral("PA"), texto(a, i, 12, 1, "NE_CODIGO_PA") + texto(a, i, 13, 3, "NE_NUMERO_PA"))
                    .bind(QStringLiteral("SUBPROJETO"), texto(a, i, 14, 4, "NE_NUMERO_SUBPA"))
                    .bind(QStringLiteral("NATUREZA"), nat)
                    .bind(QStringLiteral("PESSOA"), pessoaCredor)
                    .bind(QStringLiteral("EXERCICIO"), Exercicio)
                    .bind(QStringLiteral("DATA"), data)
                    .bind(QStringLiteral("MODALIDADE"), texto(a, i, 16, 1, "NE_MODALIDADE_EMPENHO"))
                    .bind(QStringLiteral("VALOR"), e - p)
                    .bind(QStringLiteral("HISTORICO"), texto(a, i, 17, 510, "NE_HISTORICO"))
                    .bind(QStringLiteral("ORGAOATUAL"), m_orgaoAtual)
                    .bind(QStringLiteral("UNIDADEATUAL"), m_unidadeAtual)
                    .exec();
                // Only stored commitments are remembered; one left out as settled is weighed again
                // if another line repeats it.
                m_carregados.insert(identidade);
                auto linhaSaldo = [&](int tipo, Currency valor) {
                    saldo.bind(QStringLiteral("COD"), m_chave)
                        .bind(QStringLiteral("TIPO"), tipo)
                        .bind(QStringLiteral("DATA"), data)
                        .bind(QStringLiteral("VALOR"), valor)
                        .exec();
                };
                // Type 1 is liquidated but unpaid, type 2 not yet liquidated; together they make
                // RPEVALOR. With e = 800.00, l = 500.00 and p = 300.00 they are 200.00 and 300.00,
                // and RPEVALOR is 500.00. Type 1 is left out when zero, type 2 is written even
                // then.
                if (l != p)
                    linhaSaldo(1, l - p);
                linhaSaldo(2, e - l);
            });
            m_barra.total(mes * 100 / 12);
        }
    }

    ContextoRestos &m_c;
    platform::Database &m_db;
    ProgressoEstrutura &m_barra;
    // Keyed by chave and filled by leSaldos; a commitment without an entry counts as zero.
    QHash<QString, Currency> m_anulado, m_liquidado, m_pago;
    QSet<QString> m_carregados, m_naturezas;
    // Index 0 holds CNPJ documents, index 1 CPF, each mapped to its PESCOD.
    std::array<QHash<QString, int>, 2> m_pessoas;
    int m_chave = 0;
    QVariant m_orgaoAtual, m_unidadeAtual;
    // Optional because they are built in segundaPassagem, not with the object.
    std::optional<platform::Query> m_buscaCnpj, m_buscaCpf, m_geraPessoa;
    std::array<std::optional<platform::Query>, 2> m_inserePessoa;
};

} // namespace

// An exception that leaves the transaction call skips both the message and the resetting of the
// progress bars, and reaches the caller.
void ImportaRestos(ContextoRestos &c)
{
    ProgressoEstrutura &barra = c.progresso ? *c.progresso : semJanela;
    platform::inTransaction(c.db, [&] {
        Execucao execucao(c);
        execucao.executa();
    });
    platform::prompt().message(QStringLiteral("Aviso"), QStringLiteral("Arquivos do Sim Importados com Sucesso! "),
                               platform::PromptIcon::Information);
    barra.linha(0);
    barra.total(0);
}

}
