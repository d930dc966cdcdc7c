/*
 * Loads the seven budget files of the 2009 layout into the history and, for the OR, UO and RE
 * kinds, into registry tables as well. ArquivosOrcamentoSim2009 gives the kinds, their order and
 * their columns; executa walks that list and hands each line to linhaDo, which picks the inserts
 * by prefix. Columns are read by position, so the lists and linhaDo have to change together.
 * History rows go through m_run and registry rows through m_db, both built on the same Database. A
 * refused history row throws, so neither confirma nor the closing message is reached.
 */
#include "ImportaOrcamentoSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Prompt.h"

#include <QDir>
#include <QFile>

namespace {

using platform::Params;

// Shorthand for the column lists below; a column given no width, such as OR_NOME, passes 0 on to
// texto.
CampoImportacaoSim t(const char *coluna, int largura = 0) { return texto(coluna, largura); }

// Makes one budget kind from the shared TipoImportacaoSimDe, then overrides what differs here: the
// extension, which changes between BAS and ORC within this one import, and comGoverno, which is
// off for all seven.
TipoImportacaoSim tipo(const char *prefixo, const char *codigo, const char *extensao, const QString &titulo,
                       const char *passo, std::vector<CampoImportacaoSim> campos)
{
    TipoImportacaoSim k = TipoImportacaoSimDe(prefixo, codigo, titulo, passo, QString(), std::move(campos), false);
    k.extensao = QString::fromLatin1(extensao);
    k.comGoverno = false;
    return k;
}

// A field of a line: typed when the line reads as its kind declares, else
// (a trailer line of fewer fields) its raw text.
struct Campos {
    // When null, values come from arquivo and indice instead. Those two must be set in both cases,
    // because c1 reads the raw line even when a typed record exists.
    const RegistroImportacaoSim *registro = nullptr;
    const platform::CsvFile *arquivo = nullptr;
    int indice = 0;
    QString texto(int n) const
    {
        return registro ? registro->texto(n) : arquivo->text(indice, n);
    }
    QVariant valor(int n) const
    {
        // The raw path reads any non-blank text as Currency, so it suits money columns only; the
        // one caller asks for column 8 of RE, a decimal. A blank gives an invalid QVariant, which
        // nulo then turns into a bindable null.
        if (registro)
            return registro->valor(n);
        const QString s = arquivo->text(indice, n).trimmed();
        return s.isEmpty() ? QVariant() : QVariant::fromValue(Currency::fromString(s));
    }
    QString c1() const { return arquivo->text(indice, 1); }
};

// An invalid QVariant carries no type, so it is replaced by a null of type QString before it is
// bound. An empty forecast is thus stored as NULL and not as zero.
QVariant nulo(const QVariant &v) { return v.isValid() ? v : QVariant(QMetaType(QMetaType::QString)); }

class Importacao {
public:
    // The 7 agrees with the seven kinds of ArquivosOrcamentoSim2009 and with their "1/7" to "7/7"
    // captions; a new kind touches all three.
    Importacao(ContextoImportacaoSim &ctx, platform::Database &db) : m_run(ctx, db, QStringLiteral("ORC"), 7), m_db(db)
    {
    }

    void executa()
    {
        const auto &tipos = ArquivosOrcamentoSim2009();
        // All seven paths are tested before inicia, so a missing last file is reported before the
        // first one is read.
        for (const TipoImportacaoSim &k : tipos)
            if (!QFile::exists(m_run.caminhoOrigem(k)))
                throw VarneoError(QStringLiteral("Arquivo %1 não encontrado")
                                      .arg(QDir::toNativeSeparators(m_run.caminhoOrigem(k))));
        m_run.inicia();
        for (const TipoImportacaoSim &k : tipos) {
            // The frame walks the records in order, each through one of the two calls.
            int linha = 0;
            // Kept in a local for the whole walk, since the Campos built in the callbacks point
            // into it.
            const platform::CsvFile arquivo = m_run.le(k);
            m_run.importaArquivo(
                arquivo, k, false,
                [&](RegistroImportacaoSim &r) {
                    // linha counts from 0 to index the file, and linha + 1 is the number handed to
                    // linhaDo. Both callbacks advance it, so a line that failed to parse still
                    // takes its place in the count.
                    linhaDo(k, Campos{&r, &arquivo, linha}, linha + 1);
                    ++linha;
                },
                {},
                [&](const platform::CsvFile &a, int indice, const platform::CsvFieldError &e) {
                    // Only a line that writes no history row may be short of fields.
                    if (a.text(indice, 1).size() == 3)
                        throw e;
                    linhaDo(k, Campos{nullptr, &a, indice}, linha + 1);
                    ++linha;
                });
            m_run.arquivoProcessado();
        }
        m_run.confirma();
    }

private:
    void grava(const QString &sql, const Params &p)
    {
        m_db.exec(sql, p);
    }

    void linhaDo(const TipoImportacaoSim &k, const Campos &c, int numero)
    {
        // A first column of exactly three characters, such as "201", marks a line that belongs in
        // the history. The error callback in executa uses the same test and rethrows for such
        // lines, so here a three-character line always comes with a typed record.
        const bool historico = c.c1().size() == 3;
        if (historico && c.registro) {
            if (const auto recusa = m_run.insere(*c.registro))
                throw DatabaseError(*recusa);
        }
        // Read for all kinds but meaningful only where columns 4 and 5 hold these codes. In OR
        // column 5 is the unit type, and in PG column 4 is the PG_CODIGO value; those branches do
        // not use them as organ and unit. DE, PA, PG and EP match no branch below and write
        // history only.
        const QString orgao = c.texto(4), unidade = c.texto(5);
        if (k.prefixo == QLatin1String("OR") && historico) {
            // Texts are cut for the registry: the name to 20 characters for ORGABREV, the address
            // to 80. Phone and fax lose their first character and keep the next ten, so
            // "01234567890" is stored as "1234567890".
            grava(QStringLiteral("INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGABREV, ORGTIPOUNIDADEADM, ORGCNPJ, "
                                 "ORGENDERECO, ORGCEP, ORGFONE, ORGFAX, ORGEMAIL) VALUES (:C4, :C6, :ABREV, :C5, "
                                 ":C7, :END, :C9, :FONE, :FAX, :C12)"),
                  {{QStringLiteral("C4"), orgao},
                   {QStringLiteral("C6"), c.texto(6)},
                   {QStringLiteral("ABREV"), c.texto(6).left(20)},
                   {QStringLiteral("C5"), c.texto(5)},
                   {QStringLiteral("C7"), c.texto(7)},
                   {QStringLiteral("END"), c.texto(8).left(80)},
                   {QStringLiteral("C9"), c.texto(9)},
                   {QStringLiteral("FONE"), c.texto(10).mid(1, 10)},
                   {QStringLiteral("FAX"), c.texto(11).mid(1, 10)},
                   {QStringLiteral("C12"), c.texto(12)}});
        } else if (k.prefixo == QLatin1String("UO") && historico) {
            // UNDTIPOADM is 1 for "D" and 2 for anything else, an empty column included.
            // UNDUNIFICADO joins the two codes: organ "02" and unit "05" give "0205".
            grava(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDTIPOUNIDADEADM, UNDNOME, "
                                 "UNDTIPOADM, UNDUNIFICADO, UNDABREV) VALUES (:C4, :C5, :C6, :C7, :ADM, :UNI, :ABREV)"),
                  {{QStringLiteral("C4"), orgao},
                   {QStringLiteral("C5"), unidade},
                   {QStringLiteral("C6"), c.texto(6)},
                   {QStringLiteral("C7"), c.texto(7)},
                   {QStringLiteral("ADM"), c.texto(8) == QLatin1String("D") ? 1 : 2},
                   {QStringLiteral("UNI"), orgao + unidade},
                   {QStringLiteral("ABREV"), c.texto(7).left(20)}});
        } else if (k.prefixo == QLatin1String("RE")) {
            const QString natureza = c.texto(6);
            // The same revenue code can come on several lines, for different organs for example.
            // The first line creates the classification and gives its name; later ones leave it
            // alone.
            if (!m_db.exists(QStringLiteral("SELECT 1 FROM NATUREZARECEITA WHERE NATCOD = :N"),
                             {{QStringLiteral("N"), natureza}}))
                grava(QStringLiteral("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATTIPO, NATNIVEL, NATLOCALIZACAO, "
                                     "NATUSO) VALUES (:N, :NOME, 1, 7, '.', '.')"),
                      {{QStringLiteral("N"), natureza}, {QStringLiteral("NOME"), c.texto(7)}});
            // Lines with another first column skip this insert but not the ones around it. ORCCOD
            // is the line's number in the file, so the third line gets 3.
            if (historico)
                grava(QStringLiteral("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCPREVISAO, ORCTIPORECEITA, "
                                     "ORCNATUREZARECEITA, ORCNOME, ORCORGAO, ORCUNIDADE, ORCORGAOUNIDADE) VALUES (:COD, "
                                     ":V, 1, :N, :NOME, :O, :U, :OU)"),
                      {{QStringLiteral("COD"), numero},
                       {QStringLiteral("V"), nulo(c.valor(8))},
                       {QStringLiteral("N"), natureza},
                       {QStringLiteral("NOME"), c.texto(7)},
                       {QStringLiteral("O"), orgao},
                       {QStringLiteral("U"), unidade},
                       {QStringLiteral("OU"), orgao + unidade}});
            // Written for each RE line, with the forecast type 1 and the resource source '0101'
            // fixed for all of them.
            grava(QStringLiteral("INSERT INTO PREVISAOFONTERECEITA (PRENATUREZARECEITA, PRETIPOORCAMENTO, "
                                 "PREFONTERECURSO, PREORGAO, PREUNIDADE, PREORGAUNIDADE, PREVALOR) VALUES (:N, 1, "
                                 "'0101', :O, :U, :OU, :V)"),
                  {{QStringLiteral("N"), natureza},
                   {QStringLiteral("O"), orgao},
                   {QStringLiteral("U"), unidade},
                   {QStringLiteral("OU"), orgao + unidade},
                   {QStringLiteral("V"), nulo(c.valor(8))}});
        }
    }

    ImportacaoSim m_run;
    platform::Database &m_db;
};

}

const std::vector<TipoImportacaoSim> &ArquivosOrcamentoSim2009()
{
    // Built on the first call and kept, so the returned reference stays valid. The order of the
    // columns is the order in the file, and linhaDo counts from 1: RE_PREVISAO is the eighth, read
    // as valor(8). Inserting a column in the middle shifts every number after it.
    static const std::vector<TipoImportacaoSim> tipos{
        tipo("OR", "103", "BAS", QStringLiteral("Importando Órgãos  OR-103"), "1/7",
             {t("OR_TIPO_DOCUMENTO", 3), t("OR_CODIGO_MUNICIPIO", 3), inteiro("OR_EXERCICIO"), t("OR_CODIGO_ORGAO", 2),
              t("OR_TIPO_UNIDADE", 2), t("OR_NOME"), t("OR_CNPJ", 14), t("OR_ENDERECO", 255), t("OR_CEP", 8),
              t("OR_FONE", 11), t("OR_FAX", 11), t("OR_EMAIL", 50), t("OR_COMPETENCIA", 6)}),
        tipo("UO", "104", "BAS", QStringLiteral("Importando Unidades Orçamentárias UO-104"), "2/7",
             {t("UO_TIPO_DOCUMENTO", 3), t("UO_CODIGO_MUNICIPIO", 3), inteiro("UO_EXERCICIO"), t("UO_CODIGO_ORGAO", 2),
              t("UO_CODIGO_UNIDADE", 2), t("UO_TIPO_UNIDADE", 2), t("UO_NOME"), t("UO_TIPO_ADM", 255),
              t("UO_COMPETENCIA", 6)}),
        tipo("RE", "201", "ORC", QStringLiteral("Importando Receita  RE-201"), "3/7",
             {t("RE_TIPO_DOCUMENTO", 3), t("RE_CODIGO_MUNICIPIO", 3), inteiro("RE_EXERCICIO"), t("RE_CODIGO_ORGAO", 2),
              t("RE_CODIGO_UNIDADE", 2), t("RE_CODIGO_RUBRICA", 12), t("RE_DESCRICAO", 120), decimal("RE_PREVISAO"),
              t("RE_COMPETENCIA", 6)}),
        tipo("DE", "202", "ORC", QStringLiteral("Importando Despesa  DE-202"), "4/7",
             {t("DE_TIPO_DOCUMENTO", 3), t("DE_CODIGO_MUNICIPIO", 3), inteiro("DE_EXERCICIO"), t("DE_CODIGO_ORGAO", 2),
              t("DE_CODIGO_UNIDADE", 2), t("DE_CLASSIFICACAO", 8), t("DE_ELEMENTO", 120), decimal("DE_FIXADO"),
              t("DE_COMPETENCIA", 6)}),
        tipo("PA", "203", "ORC", QStringLiteral("Importando Despesa  PA-203"), "5/7",
             {t("PA_TIPO_DOCUMENTO", 3), t("PA_CODIGO_MUNICIPIO", 3), inteiro("PA_EXERCICIO"), t("PA_CODIGO_ORGAO", 2),
              t("PA_CODIGO_UNIDADE", 2), t("PA_CODIGO_FUNCAO", 2), t("PA_CODIGO_SUBFUNCAO", 3),
              t("PA_CODIGO_PROGRAMA", 4), t("PA_CODIGO_PA", 1), inteiro("PA_NUMERO_PA", 3), t("PA_NUMERO_SUBPA", 4),
              t("PA_CODIGO_TIPO_ORCAMENTO", 1), t("PA_NOME_PA", 120), t("PA_DESCRICAO_PA", 255), decimal("PA_VALOR"),
              t("PA_COMPETENCIA", 6)}),
        tipo("PG", "205", "ORC", QStringLiteral("Importando Despesa  PG-205"), "6/7",
             {t("PG_TIPO_DOCUMENTO", 3), t("PG_CODIGO_MUNICIPIO", 3), inteiro("PG_EXERCICIO"), t("PG_CODIGO", 4),
              t("PG_NOME", 120), t("PG_COMPETENCIA", 6)}),
        tipo("EP", "2004", "ORC", QStringLiteral("Importando Despesa  EP-204"), "7/7",
             {t("EP_TIPO_DOCUMENTO", 3), t("EP_CODIGO_MUNICIPIO", 3), inteiro("EP_EXERCICIO"), t("EP_CODIGO_ORGAO", 2),
              t("EP_CODIGO_UNIDADE", 2), t("EP_CODIGO_FUNCAO", 2), t("EP_CODIGO_SUBFUNCAO", 3),
              t("EP_CODIGO_PROGRAMA", 4), t("EP_CODIGO_PA", 1), inteiro("EP_NUMERO_PA", 3), t("EP_NUMERO_SUBPA", 4),
              t("EP_ELEMENTO", 8), decimal("EP_VALOR"), t("EP_COMPETENCIA", 6)}),
    };
    return tipos;
}

void ImportaOrcamentoSim2009(ContextoImportacaoSim &ctx, platform::Database &db)
{
    // Overwrites whatever competence the caller had set, and the caller sees the change. It has to
    // come before Importacao is built and run, because the source paths are worked out from this
    // context.
    ctx.competencia = QStringLiteral("012009");
    Importacao(ctx, db).executa();
    platform::prompt().message(QString(), QStringLiteral("Arquivos do Sim Importados com Sucesso! "),
                               platform::PromptIcon::Information);
}
