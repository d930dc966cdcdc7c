#include "SimOrcamentoAnual.h"

#include "app/uMascaras.h"
#include "app/uMascarasBanco.h"
#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"
#include "sim/core/EscritorRegistroSim.h"
#include "sim/core/SimArquivos.h"
#include "sim/core/SimRotinas.h"
#include "sim/history/ApagaHistoricoSim.h"

#include <QDate>
#include <QDir>

namespace {

const QString Confirmacao = QStringLiteral("Confirmação");

// The budget kinds' tables, the register and the error log, in the order of
// their statements.
const QStringList &TabelasDoOrcamento()
{
    static const QStringList t = {QStringLiteral("SIM_ARQUIVOS"), QStringLiteral("SIM_EP2004"),
                                  QStringLiteral("SIM_DO200"),    QStringLiteral("SIM_PA203"),
                                  QStringLiteral("SIM_PG205"),    QStringLiteral("SIM_DE202"),
                                  QStringLiteral("SIM_RE201"),    QStringLiteral("SIM_UO104"),
                                  QStringLiteral("SIM_OR103"),    QStringLiteral("SIM_ERROS")};
    return t;
}

void apagaTabelas(platform::Database &db, const QStringList &tabelas)
{
    for (const QString &t : tabelas)
        db.exec(QStringLiteral("DELETE FROM ") + t);
}

QVariant dinheiro(const Currency &valor)
{
    return QVariant::fromValue(valor);
}

int dataInteira(const QVariant &valor)
{
    const QDate data = valor.toDate();
    return data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")).toInt() : 0;
}

// percentual% of total, rounded half away from zero to 1/10000.
Currency percentualDe(const Currency &percentual, const Currency &total)
{
    const __int128 produto = static_cast<__int128>(percentual.units()) * total.units();
    const __int128 divisor = static_cast<__int128>(Currency::fromInteger(1).units()) * 100;
    __int128 q = produto / divisor;
    const __int128 r = produto % divisor;
    if (r * 2 >= divisor)
        ++q;
    else if (r * 2 <= -divisor)
        --q;
    return Currency::fromUnits(static_cast<std::int64_t>(q));
}

int contaLinhas(platform::Database &db, const QString &sql, const platform::Params &p = {})
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM (") + sql + QStringLiteral(")"), p).toInt();
}

// Delphi's Pos(sub, text) > 0.
bool ocorreEm(const QString &parte, const QString &texto)
{
    return !parte.isEmpty() && texto.contains(parte);
}

}

QString ValorCentavosOrcamentoSim(const Currency &valor)
{
    const std::int64_t centavos = valor.roundedToCents().cents();
    const bool negativo = centavos < 0;
    QString t = QString::number(negativo ? -centavos : centavos).rightJustified(3, u'0');
    t.insert(t.size() - 2, u'.');
    return negativo ? u'-' + t : t;
}

std::optional<QString> CompetenciaBloqueadaOrcamentoSim(platform::Database &db, const QString &ano,
                                                        bool qualquerAno)
{
    auto f = db.query(QStringLiteral("SELECT FERDATA FROM FERIADO WHERE FERTIPO = 99 AND FERSITUACAO = '2' "
                                     "AND EXTRACT(YEAR FROM FERDATA) = :ANO ORDER BY FERDATA"));
    f.bind(QStringLiteral("ANO"), ano.toInt()).exec();
    if (f.next())
        return f.value(QStringLiteral("FERDATA")).toDate().toString(QStringLiteral("MM/yyyy"));

    QString sql = QStringLiteral("SELECT MESANO FROM SIM_ARQUIVOS WHERE CODARQ = '000' AND ORDEM = 'S'");
    if (!qualquerAno)
        sql += QStringLiteral(" AND SUBSTRING(MESANO FROM 3 FOR 4) = :ANO");
    sql += QStringLiteral(" ORDER BY SUBSTRING(MESANO FROM 3 FOR 4), MESANO");
    auto m = db.query(sql);
    if (!qualquerAno)
        m.bind(QStringLiteral("ANO"), ano);
    m.exec();
    if (m.next()) {
        const QString mesano = m.text(QStringLiteral("MESANO"));
        return mesano.left(2) + u'/' + mesano.mid(2);
    }
    return std::nullopt;
}

GeracaoOrcamentoSim::GeracaoOrcamentoSim(SimContexto &ctx, platform::Database &db, LigacoesOrcamentoSim ligacoes)
    : m_ctx(ctx), m_db(db), m_ligacoes(std::move(ligacoes))
{
}

void GeracaoOrcamentoSim::para(const QString &mensagem)
{
    MostraAviso(mensagem);
    platform::silentAbort();
}

void GeracaoOrcamentoSim::etapa(const QString &titulo, const QString &passo)
{
    m_ctx.etapa(titulo, passo);
    m_ctx.LinhasArquivoSim.clear();
    m_ctx.progressoItens(0, 0);
}

void GeracaoOrcamentoSim::fimDeEtapa()
{
    ++m_etapas;
    if (m_ctx.mostraProgressoGeral)
        m_ctx.mostraProgressoGeral(m_etapas * 100 / 8);
}

void GeracaoOrcamentoSim::achado(const QString &tabela, const QString &relacao, const QString &campo, int linha,
                                 const QString &erro, const QString &ocorrencia1, const QString &ocorrencia2)
{
    InsereErroSim(m_db, QVariant(), tabela, relacao, campo, erro, ocorrencia1, ocorrencia2, linha);
}

void GeracaoOrcamentoSim::erro(const QString &tabela, const QString &relacao, const QString &campo, int linha,
                               const QString &mensagem, const QString &ocorrencia1, const QString &ocorrencia2)
{
    GravaErroSim(m_ctx, m_db, OcorrenciaErro, tabela, relacao, campo, mensagem, ocorrencia1, ocorrencia2, linha);
}

void GeracaoOrcamentoSim::salva(const QString &arquivo, const QString &pasta)
{
    platform::writeAnsiLines(QDir(pasta).filePath(arquivo), m_ctx.LinhasArquivoSim);
}

void GeracaoOrcamentoSim::registra(const QString &arquivo, const QString &nome, int linhas,
                                   const Currency &somatorio)
{
    m_db.exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (LINHAS, ARQUIVO, NOME, SOMATORIO, MESANO) "
                             "VALUES (:LINHAS, :ARQUIVO, :NOME, :SOMATORIO, :MESANO)"),
              {{QStringLiteral("LINHAS"), QString::number(linhas)},
               {QStringLiteral("ARQUIVO"), arquivo},
               {QStringLiteral("NOME"), nome},
               {QStringLiteral("SOMATORIO"), SomatorioSim(somatorio)},
               {QStringLiteral("MESANO"), competencia()}});
}

bool GeracaoOrcamentoSim::unidadeNoHistorico(const QString &orgao, const QString &unidade)
{
    return m_db.exists(QStringLiteral("SELECT 1 FROM SIM_UO104 WHERE UO_CODIGO_ORGAO = :O AND UO_CODIGO_UNIDADE = :U "
                                      "AND UO_COMPETENCIA = :C"),
                       {{QStringLiteral("O"), orgao}, {QStringLiteral("U"), unidade},
                        {QStringLiteral("C"), competencia()}});
}

std::pair<QString, QString> GeracaoOrcamentoSim::fonte(const QString &codigo, const QString &vinculacao,
                                                       const QString &especificacao) const
{
    if (m_ctx.Exercicio >= 2019)
        return {codigo.left(1), codigo.mid(1, 9)};
    return {vinculacao, especificacao};
}

void GeracaoOrcamentoSim::alteracoesDeEstrutura()
{
    m_db.execSchema(QStringLiteral("ALTER TABLE SIM_RE201 ADD RE_CD_RUBRICA_COM VARCHAR(3) NOT NULL"));
    m_db.execSchema(QStringLiteral("ALTER TABLE SIM_RE201 DROP CONSTRAINT PK_SIM_RE201"));
    m_db.execSchema(QStringLiteral("ALTER TABLE SIM_RE201 ADD CONSTRAINT PK_SIM_RE201 PRIMARY KEY "
                                   "(RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, "
                                   "RE_ESPECIFICA_FONTE, RE_CD_RUBRICA_COM)"));
}

void GeracaoOrcamentoSim::apagaOrcamento()
{
    apagaTabelas(m_db, TabelasDoOrcamento());
}

// --- Consistency checks ------------------------------------------------------

Currency GeracaoOrcamentoSim::verifica()
{
    const auto soma = [this](const char *sql) {
        return Currency::fromVariant(m_db.scalar(QString::fromLatin1(sql)));
    };
    const auto br = [](const Currency &c) { return c.formatBr(); };
    const auto achadoErro = [this](const QString &tabela, const QString &relacao, const QString &campo,
                                   const QString &mensagem, const QString &o1, const QString &o2) {
        erro(tabela, relacao, campo, 0, mensagem, o1, o2);
    };

    const Currency d = soma("SELECT SUM(DOTVALOR) FROM DOTACOES");
    const Currency r = soma("SELECT SUM(ORCPREVISAO) FROM ORCAMENTORECEITA");
    m_despesa = d;
    if (d != r)
        para(QStringLiteral("Diferença! ") + br(d - r) + QStringLiteral("  Despesa Fixada (") + br(d) +
             QStringLiteral(") difere da Receita Prevista (") + br(r) + u')');
    if (!platform::prompt().question(QStringLiteral("Valor do Orçamento"),
                                     QStringLiteral("  Despesa Fixada (") + br(d) +
                                         QStringLiteral(")  Receita Prevista (") + br(r) +
                                         QStringLiteral(") Confirma Valores?"),
                                     true, platform::PromptIcon::Question))
        platform::silentAbort();

    const Currency p = soma("SELECT SUM(DPFVALOR) FROM DOTACOESPORFONTE");
    if (p != d)
        para(QStringLiteral("Diferença! ") + br(d - p) + QStringLiteral("  Despesa Fixada (") + br(d) +
             QStringLiteral(") difere da Despesa p/Fonte (") + br(p) + u')');

    const QString tabelaReceita = QStringLiteral("Orçamento Receita");
    {
        auto q = m_db.query(QStringLiteral("SELECT O.ORCCOD, O.ORCNATUREZARECEITA FROM ORCAMENTORECEITA O WHERE NOT "
                                           "EXISTS (SELECT 1 FROM NATUREZARECEITA N WHERE N.NATCOD = "
                                           "O.ORCNATUREZARECEITA)"));
        q.exec();
        while (q.next())
            achadoErro(tabelaReceita, QStringLiteral("Natureza Receita"), QStringLiteral("Classificação"),
                       QStringLiteral("Clasisficação da Receita não localizada na tabela Natureza da Receita"),
                       q.text(QStringLiteral("ORCNATUREZARECEITA")), q.text(QStringLiteral("ORCCOD")));
    }

    struct Fonte {
        const char *condicao;
        bool exigeCadastro;
        const char *mensagem;
    };
    static const Fonte fontes[] = {
        {"DPFCODFONTE = '1500100100'", true,
         "Fonte de Recurso  1500100100-Receitas de Impostos e de Transferência de Impostos - Educação 25% Ausente "
         "no Orçamento"},
        {"DPFCODFONTE = '1500100200'", true,
         "Fonte de Recurso  1500100200-Receitas de Impostos e de Transferência de Impostos - Saúde Ausente no "
         "Orçamento"},
        {"DPFCODFONTE LIKE '160%' AND DPFCODFONTE <> '1609999999'", false,
         "Fonte de Recurso  160XXXXXXX-Transferência de Recursos do Sistema Único de Saúde - SUS Ausente no "
         "Orçamento"},
        {"DPFCODFONTE LIKE '15%'", false,
         "Fonte de Recurso  15XXXXXXX-Transferência de Recursos do Fundo Nacional do Desenvolvimento da Educação - "
         "FNDE Ausente no Orçamento"},
        {"DPFCODFONTE = '1750000000'", true,
         "Fonte de Recurso  1750000000-Contribuição de Intervenção do Domínio Econômico - CIDE Ausente no "
         "Orçamento"},
        {"DPFCODFONTE = '1751000000'", true,
         "Fonte de Recurso  1751000000-Contribuição para o Custeio dos Serviços de Iluminação Pública - COSIP "
         "Ausente no Orçamento"},
        {"DPFCODFONTE = '1540107000'", false,
         "Fonte de Recurso  1540107000-Transferências do FUNDEB - 70 % Ausente no Orçamento"},
        {"DPFCODFONTE = '1540000000'", false,
         "Fonte de Recurso  1540000000-Transferências do FUNDEB - 30 % Ausente no Orçamento"},
    };
    const bool temCadastro = m_db.exists(QStringLiteral("SELECT 1 FROM FONTERECURSO"));
    for (const Fonte &f : fontes) {
        const bool ha = m_db.exists(QStringLiteral("SELECT 1 FROM DOTACOESPORFONTE WHERE ") +
                                    QString::fromLatin1(f.condicao));
        if (!ha || (f.exigeCadastro && !temCadastro))
            para(QString::fromUtf8(f.mensagem));
    }

    {
        auto q = m_db.query(QStringLiteral("SELECT O.ORCCOD, O.ORCNATUREZARECEITA, O.ORCPREVISAO, "
                                           "(SELECT COUNT(*) FROM PREVISAOFONTERECEITA P WHERE "
                                           "P.PREORCAMENTORECEITA = O.ORCCOD) AS FONTES, "
                                           "(SELECT SUM(P.PREVALOR) FROM PREVISAOFONTERECEITA P WHERE "
                                           "P.PREORCAMENTORECEITA = O.ORCCOD) AS VALORFONTES "
                                           "FROM ORCAMENTORECEITA O"));
        q.exec();
        while (q.next()) {
            const QString natureza = q.text(QStringLiteral("ORCNATUREZARECEITA"));
            const Currency previsao = q.money(QStringLiteral("ORCPREVISAO"));
            if (previsao.isZero())
                achadoErro(tabelaReceita, QString(), QStringLiteral("Previsão"),
                           QStringLiteral("Registro com previsão ZERO"), natureza, natureza);
            if (q.integer(QStringLiteral("FONTES")) == 0)
                achadoErro(tabelaReceita, QStringLiteral("Previsão p/ Fonte"), QStringLiteral("Fonte"),
                           QStringLiteral("Registro sem previsão p/ Fonte"), natureza, natureza);
            else if (q.money(QStringLiteral("VALORFONTES")) != previsao)
                achadoErro(tabelaReceita, QStringLiteral("Previsão p/ Fonte"), QStringLiteral("Valor Fonte"),
                           QStringLiteral("Valor da Previsão difere do Valor das Fontes"), natureza, natureza);
        }
    }

    const Currency pf = soma("SELECT SUM(PREVALOR) FROM PREVISAOFONTERECEITA");
    if (pf != r)
        para(QStringLiteral("Diferença! ") + br(r - pf) + QStringLiteral(" Previsão da Receita (") + br(r) +
             QStringLiteral(") difere da Previsão p/Fonte (") + br(pf) + u')');

    {
        const QString tabelaDespesa = QStringLiteral("Orçamento Despesa");
        auto q = m_db.query(QStringLiteral("SELECT D.DOTREDUZIDO, D.DOTVALOR, "
                                           "(SELECT COUNT(*) FROM DOTACOESPORFONTE P WHERE P.DPFREDUZIDO = "
                                           "D.DOTREDUZIDO) AS FONTES, "
                                           "(SELECT SUM(P.DPFVALOR) FROM DOTACOESPORFONTE P WHERE P.DPFREDUZIDO = "
                                           "D.DOTREDUZIDO) AS VALORFONTES FROM DOTACOES D"));
        q.exec();
        while (q.next()) {
            const QString reduzido = q.text(QStringLiteral("DOTREDUZIDO"));
            const Currency valor = q.money(QStringLiteral("DOTVALOR"));
            if (valor.isZero())
                achadoErro(tabelaDespesa, QString(), QStringLiteral("Doatação"),
                           QStringLiteral("Registro com dotação ZERO"), reduzido, reduzido);
            if (q.integer(QStringLiteral("FONTES")) == 0)
                achadoErro(tabelaDespesa, QStringLiteral("Doatação p/ Fonte"), QStringLiteral("Fonte"),
                           QStringLiteral("Registro sem Doatação p/ Fonte"), reduzido, reduzido);
            else if (q.money(QStringLiteral("VALORFONTES")) != valor)
                achadoErro(tabelaDespesa, QStringLiteral("Doatação p/ Fonte"), QStringLiteral("Valor Fonte"),
                           QStringLiteral("Valor da Dotação difere dd Dotação p/Fontes"), reduzido, reduzido);
        }
    }

    if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_ERROS"))) {
        if (m_ligacoes.abreRelatorioErros)
            m_ligacoes.abreRelatorioErros();
        platform::silentAbort();
    }

    if (!m_db.exists(QStringLiteral("SELECT 1 FROM UNIDADEORCAMENTARIA WHERE UNDTIPOUNIDADEADM = '02'")))
        para(QStringLiteral("Nenhuma Unidade do Tipo 02-Câmara Municipal"));
    if (!m_db.exists(QStringLiteral("SELECT 1 FROM ORGAO WHERE ORGTIPOUNIDADEADM = '02'")))
        para(QStringLiteral("Nenhuma Órgão do Tipo 02-Câmara Municipal"));

    QStringList indiretas;
    auto q = m_db.query(QStringLiteral("SELECT UNDUNIFICADO FROM UNIDADEORCAMENTARIA WHERE UNDTIPOADM = 2 AND "
                                       "(UNDTIPOUNIDADEADM IS NULL OR UNDTIPOUNIDADEADM <> '02')"));
    q.exec();
    while (q.next())
        indiretas << q.text(QStringLiteral("UNDUNIFICADO"));
    if (indiretas.isEmpty())
        MostraAviso(QStringLiteral("Nenhuma Unidade Orçamentária foi indicada que entregaria o SIM separadamente, "
                                   "portanto somente a Câmara Muncipal poderá entregar o SIM seperadamente"));
    else
        MostraAviso(QStringLiteral("As seguintes Unidade Orçamentária estão definidas com Adminstração Indireta, "
                                   "portanto deverão elaborar o SIM separadamente. ") +
                    indiretas.join(u'-'));
    return d;
}

// --- Step 1: budget law ---------------------------------------------------------

void GeracaoOrcamentoSim::passoLei()
{
    etapa(QStringLiteral("Dados do Orçamento"), QStringLiteral("1/8"));
    const QString sqlLei = QStringLiteral("SELECT * FROM LEIMUNICIPAL");
    const int total = contaLinhas(m_db, sqlLei);
    if (total == 0)
        para(QStringLiteral("Falta Informar Dados da Lei Orçamentária Anual-LOA. "));

    auto lei = m_db.query(sqlLei);
    lei.exec();
    int n = 0;
    while (lei.next()) {
        ++n;
        const QString numero = lei.text(QStringLiteral("LEINUMERO"));
        const Currency percentual = lei.money(QStringLiteral("LEIPERCENTUAL"));
        try {
            m_db.exec(QStringLiteral("INSERT INTO SIM_DO200 (DO_TIPO_DOCUMENTO, DO_CODIGO_MUNICIPIO, DO_EXERCICIO, "
                                     "DO_NUMERO_LEI, DO_TOTAL_FIXADO, DO_PERCENT_SUPEMENTA, "
                                     "DO_VALOR_TOTAL_SUPLEMENTA, DO_DATA_ENVIO, DO_DATA_APROVA, D0_DAT_PUBLICACAO, "
                                     "DO_COMPETENCIA) VALUES ('200', :MUN, :EXE, :LEI, :TOTAL, :PERC, :SUP, "
                                     ":ENVIO, :APROVA, :PUBLICA, :COMP)"),
                      {{QStringLiteral("MUN"), m_ctx.CodigoMunicipio},
                       {QStringLiteral("EXE"), exercicio()},
                       {QStringLiteral("LEI"), lei.value(QStringLiteral("LEINUMERO"))},
                       {QStringLiteral("TOTAL"), dinheiro(m_despesa)},
                       {QStringLiteral("PERC"), dinheiro(percentual)},
                       {QStringLiteral("SUP"), dinheiro(percentualDe(percentual, m_despesa))},
                       {QStringLiteral("ENVIO"), dataInteira(lei.value(QStringLiteral("LEIDATAENVIOCAM")))},
                       {QStringLiteral("APROVA"), dataInteira(lei.value(QStringLiteral("LEIDATAAPROVACAM")))},
                       {QStringLiteral("PUBLICA"), dataInteira(lei.value(QStringLiteral("LEIDATA")))},
                       {QStringLiteral("COMP"), competencia()}});
        } catch (const DatabaseError &e) {
            if (ClassificaRecusaSim(e.message()) == RecusaSim::ChavePrimaria)
                GravaErroSim(m_ctx, m_db, OcorrenciaAviso, QStringLiteral("Gestor"), QStringLiteral("Gestor"),
                             QString(), QStringLiteral("Registro já Existe no Banco"), numero, numero, n);
            else
                erro(QStringLiteral("Gestor"), QStringLiteral("Gestor"), QString(), n, e.message(), numero, numero);
        }
        m_ctx.progressoItens(n, total);
        m_ctx.eventos();
    }

    auto r = m_db.query(QStringLiteral("SELECT * FROM SIM_DO200 WHERE DO_COMPETENCIA = :C"));
    r.bind(QStringLiteral("C"), competencia()).exec();
    while (r.next()) {
        m_ctx.LinhasArquivoSim << LinhaRegistroSim(QStringLiteral("200"))
                                      .texto(m_ctx.CodigoMunicipio)
                                      .bruto(r.text(QStringLiteral("DO_EXERCICIO")))
                                      .texto(r.text(QStringLiteral("DO_NUMERO_LEI")))
                                      .valor(r.money(QStringLiteral("DO_TOTAL_FIXADO")))
                                      .valor(r.money(QStringLiteral("DO_PERCENT_SUPEMENTA")))
                                      .valor(r.money(QStringLiteral("DO_VALOR_TOTAL_SUPLEMENTA")))
                                      .numero(r.integer(QStringLiteral("DO_DATA_ENVIO")))
                                      .numero(r.integer(QStringLiteral("DO_DATA_APROVA")))
                                      .numero(r.integer(QStringLiteral("D0_DAT_PUBLICACAO")))
                                      .str();
    }
    const int linhas = m_ctx.LinhasArquivoSim.size();
    if (linhas > 0) {
        const QString arquivo = NomeArquivoOrcamentoSim(QStringLiteral("DO"), ano().toInt(), QStringLiteral("ORC"));
        QString pasta = m_ctx.PastaSaida;
        if (m_ctx.TipoEntidadeSim > 2) {
            // Without an alternate folder yet the file stays in the output folder.
            const QString alternativa = PastaAlternativaSimDe(m_ctx);
            if (!alternativa.isEmpty()) {
                pasta = alternativa;
                m_ctx.GravouPastaAlternativa = true;
            }
        }
        salva(arquivo, pasta);
        registra(arquivo, QStringLiteral("DADOS DO ORÇAMENTO"), linhas);
    }
    fimDeEtapa();
}

// --- Steps 2 and 3: organs and units -----------------------------------------------

void GeracaoOrcamentoSim::passoOrgaos()
{
    etapa(QStringLiteral("Órgãos Municipais"), QStringLiteral("2/8"));
    const bool prefeitura = m_ctx.TipoEntidadeSim == 1;
    const QString sql = QStringLiteral("SELECT * FROM ORGAO");
    const int total = contaLinhas(m_db, sql);
    int contagem = 0, tipoPrefeitura = 0, tipoCamara = 0, lidos = 0;

    const auto insere = [this](const QString &codigo, const QString &tipo, const QString &nome,
                               const platform::Query *o) {
        const auto campo = [o](const char *c) { return o ? o->text(QString::fromLatin1(c)) : QString(); };
        m_db.exec(QStringLiteral("INSERT INTO SIM_OR103 (OR_TIPO_DOCUMENTO, OR_CODIGO_ORGAO, OR_CODIGO_MUNICIPIO, "
                                 "OR_EXERCICIO, OR_TIPO_UNIDADE, OR_NOME, OR_CNPJ, OR_ENDERECO, OR_CEP, OR_FONE, "
                                 "OR_FAX, OR_EMAIL, OR_COMPETENCIA) VALUES ('103', :COD, :MUN, :EXE, :TIPO, :NOME, "
                                 ":CNPJ, :ENDE, :CEP, :FONE, :FAX, :EMAIL, :COMP)"),
                  {{QStringLiteral("COD"), codigo},
                   {QStringLiteral("MUN"), m_ctx.CodigoMunicipio},
                   {QStringLiteral("EXE"), exercicio()},
                   {QStringLiteral("TIPO"), tipo},
                   {QStringLiteral("NOME"), nome},
                   {QStringLiteral("CNPJ"), campo("ORGCNPJ")},
                   {QStringLiteral("ENDE"), campo("ORGENDERECO")},
                   {QStringLiteral("CEP"), campo("ORGCEP")},
                   {QStringLiteral("FONE"), campo("ORGFONE").left(11)},
                   {QStringLiteral("FAX"), campo("ORGFAX")},
                   {QStringLiteral("EMAIL"), campo("ORGEMAIL")},
                   {QStringLiteral("COMP"), competencia()}});
        m_ctx.LinhasArquivoSim << LinhaRegistroSim(QStringLiteral("103"))
                                      .texto(m_ctx.CodigoMunicipio)
                                      .bruto(exercicio())
                                      .texto(codigo)
                                      .texto(tipo)
                                      .texto(RemoveCaracteresInvalidos(nome))
                                      .texto(campo("ORGCNPJ"))
                                      .texto(RemoveCaracteresInvalidos(campo("ORGENDERECO")))
                                      .texto(campo("ORGCEP"))
                                      .texto(u'0' + campo("ORGFONE"))
                                      .texto(u'0' + campo("ORGFAX"))
                                      .texto(campo("ORGEMAIL"))
                                      .str();
    };

    auto o = m_db.query(sql);
    o.exec();
    while (o.next()) {
        ++lidos;
        const QString codigo = o.text(QStringLiteral("ORGCODIGO"));
        if (!m_db.exists(QStringLiteral("SELECT 1 FROM SIM_OR103 WHERE OR_CODIGO_ORGAO = :O AND OR_COMPETENCIA = :C"),
                         {{QStringLiteral("O"), codigo}, {QStringLiteral("C"), competencia()}})) {
            const QString endereco = o.text(QStringLiteral("ORGENDERECO"));
            const QString cep = o.text(QStringLiteral("ORGCEP"));
            const QString cnpj = o.text(QStringLiteral("ORGCNPJ"));
            const QString t = QStringLiteral("103");
            if (endereco.trimmed().size() < 10)
                achado(t, t, QStringLiteral("10"), contagem,
                       QStringLiteral("Endereço - Campo com tamanho menor do que o tamanho mínimo"), endereco, codigo);
            if (cep.trimmed().size() < 8)
                achado(t, t, QStringLiteral("10"), contagem,
                       QStringLiteral("CEP - Campo com tamanho menor do que o tamanho mínimo"), cep, codigo);
            if (!cgc(cnpj))
                achado(t, t, QStringLiteral("10"), contagem, QStringLiteral("CNPJ - Campo Inválido"), cnpj, codigo);
            const QString tipo = o.text(QStringLiteral("ORGTIPOUNIDADEADM"));
            insere(codigo, tipo, o.text(QStringLiteral("ORGNOME")), &o);
            ++contagem;
            if (tipo == QLatin1String("00"))
                ++tipoPrefeitura;
            else if (tipo == QLatin1String("02"))
                ++tipoCamara;
        }
        m_ctx.progressoItens(lidos, total);
        m_ctx.eventos();
    }

    if (prefeitura) {
        if (!m_db.exists(QStringLiteral("SELECT 1 FROM SIM_OR103 WHERE OR_CODIGO_ORGAO = 'AA' AND OR_COMPETENCIA = :C"),
                         {{QStringLiteral("C"), competencia()}})) {
            auto p = m_db.query(QStringLiteral("SELECT * FROM ORGAO WHERE ORGTIPOUNIDADEADM = '03'"));
            p.exec();
            const bool ha = p.next();
            insere(QStringLiteral("AA"), QStringLiteral("00"), QStringLiteral("Prefeitura Municipal"), ha ? &p : nullptr);
            ++tipoPrefeitura;
        }
        verificaUnidadesPorTipo(QStringLiteral("103"), tipoPrefeitura, tipoCamara, contagem);
    }

    const QString arquivo = NomeArquivoOrcamentoSim(QStringLiteral("OR"), ano().toInt(), QStringLiteral("BAS"));
    salva(arquivo, m_ctx.PastaSaida);
    registra(arquivo, QStringLiteral("ORGAOS"), contagem);
    m_achados = 0;
    fimDeEtapa();
}

// Exactly one unit of the prefeitura's type and one of the câmara's are allowed.
void GeracaoOrcamentoSim::verificaUnidadesPorTipo(const QString &tabela, int tipoPrefeitura, int tipoCamara,
                                                  int linha)
{
    if (tipoPrefeitura != 1)
        achado(tabela, tabela, QStringLiteral("5"), linha,
               QStringLiteral("Número de unidades tipo PREFEITURA difere do permitido"), QString(), QString());
    if (tipoCamara != 1)
        achado(tabela, tabela, QStringLiteral("10"), linha,
               QStringLiteral("Número de unidades tipo CÂMARA difere do permitido"), QString(), QString());
}

void GeracaoOrcamentoSim::passoUnidades()
{
    etapa(QStringLiteral("Unidades Orçamentárias"), QStringLiteral("3/8"));
    const bool prefeitura = m_ctx.TipoEntidadeSim == 1;
    const QString sql = QStringLiteral("SELECT * FROM UNIDADEORCAMENTARIA ORDER BY UNDCODORGAO, UNDCODIGO");
    const int total = contaLinhas(m_db, sql);
    int contagem = 0, tipoPrefeitura = 0, tipoCamara = 0, lidos = 0;
    QString ultimoTipoAdm;

    const auto insere = [this](const QString &orgao, const QString &unidade, const QString &tipo,
                               const QString &nome, const QString &tipoAdm) {
        m_db.exec(QStringLiteral("INSERT INTO SIM_UO104 (UO_TIPO_DOCUMENTO, UO_CODIGO_ORGAO, UO_CODIGO_MUNICIPIO, "
                                 "UO_EXERCICIO, UO_TIPO_UNIDADE, UO_NOME, UO_CODIGO_UNIDADE, UO_TIPO_ADM, "
                                 "UO_COMPETENCIA) VALUES ('104', :ORG, :MUN, :EXE, :TIPO, :NOME, :UNI, :ADM, :COMP)"),
                  {{QStringLiteral("ORG"), orgao},
                   {QStringLiteral("MUN"), m_ctx.CodigoMunicipio},
                   {QStringLiteral("EXE"), exercicio()},
                   {QStringLiteral("TIPO"), tipo},
                   {QStringLiteral("NOME"), nome},
                   {QStringLiteral("UNI"), unidade},
                   {QStringLiteral("ADM"), tipoAdm},
                   {QStringLiteral("COMP"), competencia()}});
    };

    auto u = m_db.query(sql);
    u.exec();
    while (u.next()) {
        ++lidos;
        const QString orgao = u.text(QStringLiteral("UNDCODORGAO"));
        const QString unidade = u.text(QStringLiteral("UNDCODIGO"));
        const QString tipoAdm = u.text(QStringLiteral("UNDTIPOADM"));
        ultimoTipoAdm = tipoAdm;
        if (!unidadeNoHistorico(orgao, unidade)) {
            const QString nome = u.text(QStringLiteral("UNDNOME"));
            const QString unificado = u.text(QStringLiteral("UNDUNIFICADO"));
            const QString tipo = u.text(QStringLiteral("UNDTIPOUNIDADEADM"));
            const QString t = QStringLiteral("104");
            if (!m_db.exists(
                    QStringLiteral("SELECT 1 FROM SIM_OR103 WHERE OR_CODIGO_ORGAO = :O AND OR_COMPETENCIA = :C"),
                    {{QStringLiteral("O"), orgao}, {QStringLiteral("C"), competencia()}}))
                achado(t, QStringLiteral("103"), QStringLiteral("4"), contagem,
                       QStringLiteral("Órgao - Não localizado na tabela de Órgãos"), orgao, unificado);
            if (nome.trimmed().size() < 5)
                achado(t, t, QStringLiteral("10"), contagem,
                       QStringLiteral("Nome da Unidade - Campo com tamanho menor do que o tamanho mínimo"), nome,
                       unificado);
            if (tipo == QLatin1String("00"))
                achado(t, t, QStringLiteral("6"), contagem,
                       QStringLiteral("Tipo de unidade Administrativa reservada apenas para prefeitura. "), nome,
                       unificado);
            const Currency fixado = Currency::fromVariant(m_db.scalar(
                QStringLiteral("SELECT SUM(DOTVALOR) FROM DOTACOES WHERE DOTCODORGAO = :O AND DOTCODUNIDADE = :U"),
                {{QStringLiteral("O"), orgao}, {QStringLiteral("U"), unidade}}));
            if (fixado <= Currency())
                erro(QStringLiteral("104-U.O."), QStringLiteral("104-U.O."), QString(), 1,
                     QStringLiteral("Unidade Orçamentária sem valor de fixação para despesa "), QStringLiteral("0,00"),
                     nome + u'-' + unificado);
            const QString tipoGravado = tipo == QLatin1String("00") ? QStringLiteral("03") : tipo;
            ++contagem;
            if (fixado > Currency()) {
                insere(orgao, unidade, tipoGravado, nome, tipoAdm);
                m_ctx.LinhasArquivoSim << LinhaRegistroSim(QStringLiteral("104"))
                                              .texto(m_ctx.CodigoMunicipio)
                                              .bruto(exercicio())
                                              .texto(orgao)
                                              .texto(unidade)
                                              .texto(tipo)
                                              .texto(nome)
                                              .texto(u.integer(QStringLiteral("UNDTIPOADM")) == 2 ? QStringLiteral("I")
                                                                                                 : QStringLiteral("D"))
                                              .str();
                if (tipoGravado == QLatin1String("00"))
                    ++tipoPrefeitura;
                else if (tipoGravado == QLatin1String("02"))
                    ++tipoCamara;
            }
        }
        m_ctx.progressoItens(lidos, total);
        m_ctx.eventos();
    }

    if (prefeitura) {
        const QString aa = QStringLiteral("AA");
        if (!unidadeNoHistorico(aa, aa)) {
            insere(aa, aa, QStringLiteral("00"), QStringLiteral("Prefeitura Municipal"), ultimoTipoAdm);
            m_ctx.LinhasArquivoSim << LinhaRegistroSim(QStringLiteral("104"))
                                          .texto(m_ctx.CodigoMunicipio)
                                          .bruto(exercicio())
                                          .texto(aa)
                                          .texto(aa)
                                          .texto(QStringLiteral("00"))
                                          .texto(QStringLiteral("Prefeitura Municipal"))
                                          .texto(QStringLiteral("D"))
                                          .str();
            ++tipoPrefeitura;
        }
        verificaUnidadesPorTipo(QStringLiteral("104"), tipoPrefeitura, tipoCamara, contagem);
    }

    const QString arquivo = NomeArquivoOrcamentoSim(QStringLiteral("UO"), ano().toInt(), QStringLiteral("BAS"));
    salva(arquivo, m_ctx.PastaSaida);
    registra(arquivo, QStringLiteral("UNIDADES ORCAMENTARIAS"), contagem);
    m_achados = 0;
    fimDeEtapa();
}

// --- Steps 4 to 8: revenue and expense ------------------------------------------------

void GeracaoOrcamentoSim::passoReceita()
{
    etapa(QStringLiteral("Orçamento Receita"), QStringLiteral("4/8"));
    const QString sql = QStringLiteral(
        "SELECT O.ORCCOD, O.ORCNATUREZARECEITA, O.ORCORGAO, O.ORCUNIDADE, O.ORCORGAOUNIDADE, O.ORCNOME, "
        "P.PREFONTERECURSO, P.PREVALOR, F.FONCOD, F.FONVINCULACAO, F.FONESPECIFICACAO FROM ORCAMENTORECEITA O "
        "JOIN PREVISAOFONTERECEITA P ON P.PREORCAMENTORECEITA = O.ORCCOD "
        "JOIN FONTERECURSO F ON P.PREFONTERECURSO = F.FONCOD "
        "JOIN NATUREZARECEITA N ON N.NATCOD = O.ORCNATUREZARECEITA WHERE P.PREVALOR <> 0");
    const int total = contaLinhas(m_db, sql);
    auto q = m_db.query(sql);
    q.exec();
    int lidos = 0;
    while (q.next()) {
        ++lidos;
        const QString natureza = q.text(QStringLiteral("ORCNATUREZARECEITA"));
        QString orgao = q.text(QStringLiteral("ORCORGAO"));
        QString unidade = q.text(QStringLiteral("ORCUNIDADE"));
        auto uo = m_db.query(QStringLiteral("SELECT UO_TIPO_UNIDADE FROM SIM_UO104 WHERE UO_CODIGO_ORGAO = :O AND "
                                            "UO_CODIGO_UNIDADE = :U AND UO_COMPETENCIA = :C"));
        uo.bind(QStringLiteral("O"), orgao).bind(QStringLiteral("U"), unidade).bind(QStringLiteral("C"), competencia());
        uo.exec();
        if (!uo.next()) {
            achado(QStringLiteral("201"), QStringLiteral("104"), QStringLiteral("5"), 0,
                   QStringLiteral("Unidade - Não localizada na tabela de Unidades"),
                   q.text(QStringLiteral("ORCORGAOUNIDADE")), natureza);
            ++m_achados;
        } else if (uo.text(QStringLiteral("UO_TIPO_UNIDADE")) == QLatin1String("00")) {
            orgao = unidade = QStringLiteral("AA");
        }

        const QString rubrica = natureza.left(12);
        const QString complemento = natureza.mid(12, 3);
        const auto [grupo, especifica] =
            fonte(q.text(QStringLiteral("PREFONTERECURSO")), q.text(QStringLiteral("FONVINCULACAO")),
                  q.text(QStringLiteral("FONESPECIFICACAO")));
        const platform::Params chave{{QStringLiteral("ORG"), orgao},     {QStringLiteral("UNI"), unidade},
                                     {QStringLiteral("RUB"), rubrica},   {QStringLiteral("GRU"), grupo},
                                     {QStringLiteral("ESP"), especifica}, {QStringLiteral("COM"), complemento},
                                     {QStringLiteral("COMP"), competencia()}};
        const QString condicao = QStringLiteral(
            " WHERE RE_CODIGO_ORGAO = :ORG AND RE_CODIGO_UNIDADE = :UNI AND RE_CODIGO_RUBRICA = :RUB AND "
            "RE_GRUPO_FONTE = :GRU AND RE_ESPECIFICA_FONTE = :ESP AND RE_CD_RUBRICA_COM = :COM AND "
            "RE_COMPETENCIA = :COMP");
        const Currency valor = q.money(QStringLiteral("PREVALOR"));
        try {
            if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_RE201") + condicao, chave)) {
                platform::Params p = chave;
                p.push_back({QStringLiteral("VAL"), dinheiro(valor)});
                m_db.exec(QStringLiteral("UPDATE SIM_RE201 SET RE_PREVISAO = RE_PREVISAO + :VAL") + condicao, p);
            } else {
                const QString nome = q.text(QStringLiteral("ORCNOME"));
                QString descricao = RemoveCaracteresInvalidos(nome);
                if (nome.trimmed().size() < 5)
                    descricao = QStringLiteral("Receita ") + descricao;
                platform::Params p = chave;
                p.push_back({QStringLiteral("MUN"), m_ctx.CodigoMunicipio});
                p.push_back({QStringLiteral("EXE"), exercicio()});
                p.push_back({QStringLiteral("DESCR"), descricao});
                p.push_back({QStringLiteral("VAL"), dinheiro(valor)});
                m_db.exec(QStringLiteral("INSERT INTO SIM_RE201 (RE_TIPO_DOCUMENTO, RE_CODIGO_MUNICIPIO, RE_EXERCICIO, "
                                         "RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, "
                                         "RE_ESPECIFICA_FONTE, RE_DESCRICAO, RE_PREVISAO, RE_COMPETENCIA, "
                                         "RE_CD_RUBRICA_COM) VALUES ('201', :MUN, :EXE, :ORG, :UNI, :RUB, :GRU, "
                                         ":ESP, :DESCR, :VAL, :COMP, :COM)"),
                          p);
            }
        } catch (const DatabaseError &e) {
            const QString tabela = QStringLiteral("Orçamento Receita");
            switch (ClassificaRecusaSim(e.message())) {
            case RecusaSim::ChaveEstrangeira:
                erro(tabela, QStringLiteral("U.O."), QString(), 0, QStringLiteral("Unidade Orçamentária Inexistente"),
                     orgao + u'-' + unidade, rubrica);
                break;
            case RecusaSim::ChavePrimaria:
                erro(tabela, tabela, QString(), 0, QStringLiteral("Registro já existe no Banco"),
                     QStringList{orgao, unidade, natureza, q.text(QStringLiteral("FONVINCULACAO")),
                                 q.text(QStringLiteral("FONESPECIFICACAO"))}
                         .join(u'-'),
                     rubrica + u'-' + q.text(QStringLiteral("FONCOD")));
                break;
            case RecusaSim::Outra:
                // The row is lost to the file: the budget must not be sent so.
                erro(tabela, tabela, QString(), 0, e.message(), orgao + u'-' + unidade,
                     rubrica + u'-' + q.text(QStringLiteral("FONCOD")));
                ++m_achados;
                break;
            }
        }
        m_ctx.progressoItens(lidos, total);
        m_ctx.eventos();
    }

    auto r = m_db.query(QStringLiteral("SELECT * FROM SIM_RE201 WHERE RE_COMPETENCIA = :C"));
    r.bind(QStringLiteral("C"), competencia()).exec();
    while (r.next()) {
        m_ctx.LinhasArquivoSim << LinhaRegistroSim(r.text(QStringLiteral("RE_TIPO_DOCUMENTO")))
                                      .texto(r.text(QStringLiteral("RE_CODIGO_MUNICIPIO")))
                                      .bruto(r.text(QStringLiteral("RE_EXERCICIO")))
                                      .texto(r.text(QStringLiteral("RE_CODIGO_ORGAO")))
                                      .texto(r.text(QStringLiteral("RE_CODIGO_UNIDADE")))
                                      .texto(r.text(QStringLiteral("RE_CODIGO_RUBRICA")) +
                                             r.text(QStringLiteral("RE_CD_RUBRICA_COM")))
                                      .texto(r.text(QStringLiteral("RE_GRUPO_FONTE")))
                                      .texto(r.text(QStringLiteral("RE_ESPECIFICA_FONTE")))
                                      .texto(r.text(QStringLiteral("RE_DESCRICAO")))
                                      .valor(r.money(QStringLiteral("RE_PREVISAO")))
                                      .str();
    }
    salva(NomeArquivoOrcamentoSim(QStringLiteral("RE"), ano().toInt(), QStringLiteral("ORC")), m_ctx.PastaSaida);
    fimDeEtapa();
}

void GeracaoOrcamentoSim::passoDespesaCategoria()
{
    etapa(QStringLiteral("Despesa por Categoria Econômica"), QStringLiteral("5/8"));
    const QString sql = QStringLiteral("SELECT D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTELEMENTO, D.DOTVALOR, N.NATNOME "
                                       "FROM DOTACOES D JOIN NATUREZADESPESA N ON D.DOTELEMENTO = N.NATCOD "
                                       "WHERE D.DOTVALOR > 0 ORDER BY D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTELEMENTO");
    const int total = contaLinhas(m_db, sql);
    auto q = m_db.query(sql);
    q.exec();
    int n = 0;
    while (q.next()) {
        ++n;
        const QString orgao = q.text(QStringLiteral("DOTCODORGAO"));
        const QString unidade = q.text(QStringLiteral("DOTCODUNIDADE"));
        const QString elemento = q.text(QStringLiteral("DOTELEMENTO"));
        const QString nome = q.text(QStringLiteral("NATNOME"));
        if (!unidadeNoHistorico(orgao, unidade)) {
            achado(QStringLiteral("202"), QStringLiteral("103"), QStringLiteral("5"), n,
                   QStringLiteral("Elemento - Não localizado na tabela de Unidades"), orgao + unidade, elemento);
            ++m_achados;
        }
        if (nome.trimmed().size() < 5) {
            achado(QStringLiteral("202"), QStringLiteral("202"), QStringLiteral("7"), n,
                   QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"), nome, elemento);
            ++m_achados;
        }
        const platform::Params chave{{QStringLiteral("ORG"), orgao},
                                     {QStringLiteral("UNI"), unidade},
                                     {QStringLiteral("ELE"), elemento},
                                     {QStringLiteral("COMP"), competencia()}};
        const QString condicao = QStringLiteral(" WHERE DE_CODIGO_ORGAO = :ORG AND DE_CODIGO_UNIDADE = :UNI AND "
                                                "DE_CLASSIFICACAO = :ELE AND DE_COMPETENCIA = :COMP");
        platform::Params p = chave;
        p.push_back({QStringLiteral("VAL"), dinheiro(q.money(QStringLiteral("DOTVALOR")))});
        if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_DE202") + condicao, chave)) {
            m_db.exec(QStringLiteral("UPDATE SIM_DE202 SET DE_FIXADO = DE_FIXADO + :VAL") + condicao, p);
        } else {
            p.push_back({QStringLiteral("MUN"), m_ctx.CodigoMunicipio});
            p.push_back({QStringLiteral("EXE"), exercicio()});
            p.push_back({QStringLiteral("NOME"), nome});
            m_db.exec(QStringLiteral("INSERT INTO SIM_DE202 (DE_TIPO_DOCUMENTO, DE_CODIGO_MUNICIPIO, DE_EXERCICIO, "
                                     "DE_CODIGO_ORGAO, DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_ELEMENTO, DE_FIXADO, "
                                     "DE_COMPETENCIA) VALUES ('202', :MUN, :EXE, :ORG, :UNI, :ELE, :NOME, :VAL, :COMP)"),
                      p);
        }
        m_ctx.progressoItens(n, total);
        m_ctx.eventos();
    }

    auto r = m_db.query(QStringLiteral("SELECT * FROM SIM_DE202 WHERE DE_COMPETENCIA = :C"));
    r.bind(QStringLiteral("C"), competencia()).exec();
    while (r.next()) {
        const Currency fixado = r.money(QStringLiteral("DE_FIXADO"));
        m_ctx.LinhasArquivoSim << LinhaRegistroSim(QStringLiteral("202"))
                                      .texto(m_ctx.CodigoMunicipio)
                                      .bruto(exercicio())
                                      .texto(r.text(QStringLiteral("DE_CODIGO_ORGAO")))
                                      .texto(r.text(QStringLiteral("DE_CODIGO_UNIDADE")))
                                      .texto(r.text(QStringLiteral("DE_CLASSIFICACAO")))
                                      .texto(r.text(QStringLiteral("DE_ELEMENTO")))
                                      .bruto(fixado > Currency() ? ValorCentavosOrcamentoSim(fixado)
                                                                 : QStringLiteral("0.00"))
                                      .str();
    }
    if (m_achados == 0) {
        const QString arquivo = NomeArquivoOrcamentoSim(QStringLiteral("DE"), ano().toInt(), QStringLiteral("ORC"));
        salva(arquivo, m_ctx.PastaSaida);
        registra(arquivo, QStringLiteral("ORCAMENTO DE DESPESA POR CATEGORIA ECONOMICA"),
                 m_ctx.LinhasArquivoSim.size(), m_despesa);
    }
    fimDeEtapa();
}

void GeracaoOrcamentoSim::passoProgramas()
{
    etapa(QStringLiteral("Programas de Governo "), QStringLiteral("6/8"));
    const QString sql = QStringLiteral("SELECT * FROM PROGRAMAS");
    const int total = contaLinhas(m_db, sql);
    auto q = m_db.query(sql);
    q.exec();
    int linhas = 0, posicao = 0;
    while (q.next()) {
        ++posicao;
        const QString codigo = q.text(QStringLiteral("PROCODIGO"));
        const QString nome = q.text(QStringLiteral("PRONOME"));
        if (!m_db.exists(QStringLiteral("SELECT 1 FROM SIM_PG205 WHERE PG_CODIGO = :P AND PG_COMPETENCIA = :C"),
                         {{QStringLiteral("P"), codigo}, {QStringLiteral("C"), competencia()}})) {
            if (nome.trimmed().size() < 5) {
                try {
                    achado(QStringLiteral("205"), QStringLiteral("205"), QStringLiteral("5"), linhas,
                           QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"), nome, codigo);
                } catch (const DatabaseError &e) {
                    if (ClassificaRecusaSim(e.message()) != RecusaSim::ChavePrimaria)
                        erro(QStringLiteral("Programas"), QStringLiteral("Programas"), QString(), 100 + posicao,
                             e.message(), codigo, codigo);
                }
                ++m_achados;
            }
            m_ctx.LinhasArquivoSim << LinhaRegistroSim(QStringLiteral("205"))
                                          .texto(m_ctx.CodigoMunicipio)
                                          .bruto(exercicio())
                                          .texto(codigo)
                                          .texto(RemoveCaracteresInvalidos(nome))
                                          .str();
            ++linhas;
            m_db.exec(QStringLiteral("INSERT INTO SIM_PG205 (PG_TIPO_DOCUMENTO, PG_CODIGO_MUNICIPIO, PG_EXERCICIO, "
                                     "PG_CODIGO, PG_NOME, PG_COMPETENCIA) VALUES ('205', :MUN, :EXE, :COD, :NOME, "
                                     ":COMP)"),
                      {{QStringLiteral("MUN"), m_ctx.CodigoMunicipio},
                       {QStringLiteral("EXE"), exercicio()},
                       {QStringLiteral("COD"), codigo},
                       {QStringLiteral("NOME"), nome},
                       {QStringLiteral("COMP"), competencia()}});
        }
        m_ctx.progressoItens(posicao, total);
        m_ctx.eventos();
    }
    if (m_achados == 0) {
        const QString arquivo = NomeArquivoOrcamentoSim(QStringLiteral("PG"), ano().toInt(), QStringLiteral("ORC"));
        salva(arquivo, m_ctx.PastaSaida);
        registra(arquivo, QStringLiteral("PROGRAMAS DE GOVERNO"), linhas);
    }
    fimDeEtapa();
}

void GeracaoOrcamentoSim::passoProjetos()
{
    etapa(QStringLiteral("Despesa por Projetos e Atividade"), QStringLiteral("7/8"));
    const QString sql = QStringLiteral("SELECT * FROM PROJETOSATIVIDADES");
    const int total = contaLinhas(m_db, sql);
    auto q = m_db.query(sql);
    q.exec();
    int n = 0;
    while (q.next()) {
        ++n;
        const auto c = [&q](const char *nome) { return q.text(QString::fromLatin1(nome)); };
        const QString orgao = c("PRJORGAO"), unidade = c("PRJUNIDADE"), ident = c("PRJNUMIDENT");
        const QString nome = c("PRJNOME");
        if (!unidadeNoHistorico(orgao, unidade)) {
            achado(QStringLiteral("203"), QStringLiteral("103"), QStringLiteral("5"), n,
                   QStringLiteral("PA - Não localizado na tabela de Unidades"), orgao + unidade, ident);
            ++m_achados;
        }
        if (nome.trimmed().size() < 10) {
            achado(QStringLiteral("203"), QStringLiteral("203"), QStringLiteral("13"), n,
                   QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"), nome, ident);
            ++m_achados;
        }
        const Currency valor = Currency::fromVariant(m_db.scalar(
            QStringLiteral("SELECT SUM(DOTVALOR) FROM DOTACOES WHERE DOTCODFUNCAO = :F AND DOTCODSUBFUNCAO = :SF AND "
                           "DOTCODORGAO = :O AND DOTCODUNIDADE = :U AND DOTNUMIDENT = :NI AND DOTCODPROGRAMA = :P"),
            {{QStringLiteral("F"), c("PRJFUNCAO")},
             {QStringLiteral("SF"), c("PRJSUBFUNCAO")},
             {QStringLiteral("O"), orgao},
             {QStringLiteral("U"), unidade},
             {QStringLiteral("NI"), ident},
             {QStringLiteral("P"), c("PRJPROGRAMA")}}));
        if (valor > Currency()) {
            QString descricao = RemoveCaracteresInvalidos(c("PRJOBJETO").left(255));
            if (descricao.size() < 20)
                descricao = nome;
            m_db.exec(QStringLiteral("INSERT INTO SIM_PA203 (PA_TIPO_DOCUMENTO, PA_CODIGO_MUNICIPIO, PA_EXERCICIO, "
                                     "PA_CODIGO_ORGAO, PA_CODIGO_UNIDADE, PA_CODIGO_FUNCAO, PA_CODIGO_SUBFUNCAO, "
                                     "PA_CODIGO_PROGRAMA, PA_CODIGO_PA, PA_NUMERO_PA, PA_NUMERO_SUBPA, "
                                     "PA_CODIGO_TIPO_ORCAMENTO, PA_NOME_PA, PA_DESCRICAO_PA, PA_VALOR, PA_COMPETENCIA) "
                                     "VALUES ('203', :MUN, :EXE, :ORG, :UNI, :FUN, :SUB, :PRO, :TIPO, :NUM, :SUBPA, "
                                     ":TORC, :NOME, :DESCR, :VAL, :COMP)"),
                      {{QStringLiteral("MUN"), m_ctx.CodigoMunicipio},
                       {QStringLiteral("EXE"), exercicio()},
                       {QStringLiteral("ORG"), orgao},
                       {QStringLiteral("UNI"), unidade},
                       {QStringLiteral("FUN"), c("PRJFUNCAO")},
                       {QStringLiteral("SUB"), c("PRJSUBFUNCAO")},
                       {QStringLiteral("PRO"), c("PRJPROGRAMA")},
                       {QStringLiteral("TIPO"), c("PRJTIPO")},
                       {QStringLiteral("NUM"), c("PRJCODIGO")},
                       {QStringLiteral("SUBPA"), c("PRJSUBCODIGO")},
                       {QStringLiteral("TORC"), ocorreEm(c("PRJFUNCAO"), QStringLiteral("08 09 10"))
                                                    ? QStringLiteral("S")
                                                    : QStringLiteral("F")},
                       {QStringLiteral("NOME"), nome},
                       {QStringLiteral("DESCR"), descricao},
                       {QStringLiteral("VAL"), dinheiro(valor)},
                       {QStringLiteral("COMP"), competencia()}});
        }
        m_ctx.progressoItens(n, total);
        m_ctx.eventos();
    }

    auto r = m_db.query(QStringLiteral("SELECT * FROM SIM_PA203 WHERE PA_COMPETENCIA = :C"));
    r.bind(QStringLiteral("C"), competencia()).exec();
    while (r.next()) {
        LinhaRegistroSim linha(QStringLiteral("203"));
        linha.texto(m_ctx.CodigoMunicipio).bruto(exercicio());
        for (const char *coluna : {"PA_CODIGO_ORGAO", "PA_CODIGO_UNIDADE", "PA_CODIGO_FUNCAO", "PA_CODIGO_SUBFUNCAO",
                                   "PA_CODIGO_PROGRAMA", "PA_CODIGO_PA", "PA_NUMERO_PA", "PA_NUMERO_SUBPA",
                                   "PA_CODIGO_TIPO_ORCAMENTO"})
            linha.texto(r.text(QString::fromLatin1(coluna)));
        linha.texto(RemoveCaracteresInvalidos(r.text(QStringLiteral("PA_NOME_PA"))))
            .texto(RemoveCaracteresInvalidos(r.text(QStringLiteral("PA_DESCRICAO_PA"))))
            .bruto(ValorCentavosOrcamentoSim(r.money(QStringLiteral("PA_VALOR"))));
        m_ctx.LinhasArquivoSim << linha.str();
    }
    if (m_achados == 0) {
        const QString arquivo = NomeArquivoOrcamentoSim(QStringLiteral("PA"), ano().toInt(), QStringLiteral("ORC"));
        salva(arquivo, m_ctx.PastaSaida);
        registra(arquivo, QStringLiteral("ORCAMENTO DE DESPESA POR PROJETOS E ATIVIDADES"),
                 m_ctx.LinhasArquivoSim.size());
    }
    fimDeEtapa();
}

void GeracaoOrcamentoSim::passoElementos()
{
    etapa(QStringLiteral("Elementos por Projetos e Atividade"), QStringLiteral("8/8"));
    const QString sql = QStringLiteral(
        "SELECT D.DOTREDUZIDO, D.DOTNUMIDENT, D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTCODFUNCAO, D.DOTCODSUBFUNCAO, "
        "D.DOTCODPROGRAMA, D.DOTCODTIPO, D.DOTCODPROJETO, D.DOTCODSUBPROJETO, D.DOTELEMENTO, P.DPFVALOR, F.FONCOD, "
        "F.FONVINCULACAO, F.FONESPECIFICACAO FROM DOTACOES D "
        "JOIN DOTACOESPORFONTE P ON D.DOTREDUZIDO = P.DPFREDUZIDO "
        "JOIN FONTERECURSO F ON P.DPFCODFONTE = F.FONCOD "
        "JOIN NATUREZADESPESA N ON N.NATCOD = P.DPFELEMENTO WHERE D.DOTVALOR > 0");
    const int total = contaLinhas(m_db, sql);
    auto q = m_db.query(sql);
    q.exec();
    int linhas = 0, posicao = 0;
    while (q.next()) {
        ++posicao;
        const auto c = [&q](const char *nome) { return q.text(QString::fromLatin1(nome)); };
        const QString reduzido = c("DOTREDUZIDO");
        if (m_ligacoes.mostraDotacao)
            m_ligacoes.mostraDotacao(reduzido);
        m_ctx.eventos();
        const QString orgao = c("DOTCODORGAO"), unidade = c("DOTCODUNIDADE"), elemento = c("DOTELEMENTO");
        const auto [grupo, especifica] = fonte(c("FONCOD"), c("FONVINCULACAO"), c("FONESPECIFICACAO"));
        const Currency valor = q.money(QStringLiteral("DPFVALOR"));
        if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_EP2004 WHERE EP_CODIGO_ORGAO = :ORG AND EP_CODIGO_UNIDADE = "
                                       ":UNI AND EP_CODIGO_PA = :TIPO AND EP_NUMERO_PA = :NUM AND EP_ELEMENTO = :ELE "
                                       "AND EP_GRUPO_FONTE = :GRU AND EP_ESPECIFICA_FONTE = :ESP AND EP_COMPETENCIA = "
                                       ":COMP"),
                        {{QStringLiteral("ORG"), orgao},
                         {QStringLiteral("UNI"), unidade},
                         {QStringLiteral("TIPO"), c("DOTCODTIPO")},
                         {QStringLiteral("NUM"), c("DOTCODPROJETO")},
                         {QStringLiteral("ELE"), elemento},
                         {QStringLiteral("GRU"), grupo},
                         {QStringLiteral("ESP"), especifica},
                         {QStringLiteral("COMP"), competencia()}})) {
            achado(QStringLiteral("204"), QStringLiteral("204"), QStringLiteral("0"), linhas,
                   QStringLiteral("Elemento - Já gravado para esta unidade"), c("DOTNUMIDENT") + u'-' + elemento,
                   reduzido);
            ++m_achados;
        } else {
            if (!unidadeNoHistorico(orgao, unidade)) {
                achado(QStringLiteral("204"), QStringLiteral("103"), QStringLiteral("5"), linhas,
                       QStringLiteral("Elemento - Não localizado na tabela de Unidades"), orgao + unidade, elemento);
                ++m_achados;
            }
            if (valor.isZero()) {
                erro(QStringLiteral("Despesa"), QStringLiteral("Despesa por Fonte"), QString(), 100 + posicao,
                     QStringLiteral("Registro com valor ZERO"), QStringLiteral("0,00"), reduzido);
                ++m_achados;
            }
            LinhaRegistroSim linha(QStringLiteral("204"));
            linha.texto(m_ctx.CodigoMunicipio).bruto(exercicio());
            for (const char *coluna : {"DOTCODORGAO", "DOTCODUNIDADE", "DOTCODFUNCAO", "DOTCODSUBFUNCAO",
                                       "DOTCODPROGRAMA", "DOTCODTIPO", "DOTCODPROJETO", "DOTCODSUBPROJETO",
                                       "DOTELEMENTO"})
                linha.texto(c(coluna));
            linha.texto(grupo).texto(especifica).bruto(ValorCentavosOrcamentoSim(valor));
            m_ctx.LinhasArquivoSim << linha.str();
            ++linhas;
            m_db.exec(QStringLiteral("INSERT INTO SIM_EP2004 (EP_TIPO_DOCUMENTO, EP_CODIGO_MUNICIPIO, EP_EXERCICIO, "
                                     "EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, "
                                     "EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, "
                                     "EP_GRUPO_FONTE, EP_ESPECIFICA_FONTE, EP_VALOR, EP_COMPETENCIA) VALUES ('204', "
                                     ":MUN, :EXE, :ORG, :UNI, :FUN, :SUB, :PRO, :TIPO, :NUM, :SUBPA, :ELE, :GRU, :ESP, "
                                     ":VAL, :COMP)"),
                      {{QStringLiteral("MUN"), m_ctx.CodigoMunicipio},
                       {QStringLiteral("EXE"), exercicio()},
                       {QStringLiteral("ORG"), orgao},
                       {QStringLiteral("UNI"), unidade},
                       {QStringLiteral("FUN"), c("DOTCODFUNCAO")},
                       {QStringLiteral("SUB"), c("DOTCODSUBFUNCAO")},
                       {QStringLiteral("PRO"), c("DOTCODPROGRAMA")},
                       {QStringLiteral("TIPO"), c("DOTCODTIPO")},
                       {QStringLiteral("NUM"), c("DOTCODPROJETO")},
                       {QStringLiteral("SUBPA"), c("DOTCODSUBPROJETO")},
                       {QStringLiteral("ELE"), elemento},
                       {QStringLiteral("GRU"), grupo},
                       {QStringLiteral("ESP"), especifica},
                       {QStringLiteral("VAL"), dinheiro(valor)},
                       {QStringLiteral("COMP"), competencia()}});
        }
        m_ctx.progressoItens(posicao, total);
    }
    if (m_achados == 0) {
        const QString arquivo = NomeArquivoOrcamentoSim(QStringLiteral("EP"), ano().toInt(), QStringLiteral("ORC"));
        salva(arquivo, m_ctx.PastaSaida);
        registra(arquivo, QStringLiteral("ELEMENTOS DE DESPESA POR PROJETOS E ATIVIDADES"), linhas);
    }
    fimDeEtapa();
}

// --- The run -----------------------------------------------------------------------

void GeracaoOrcamentoSim::executa()
{
    alteracoesDeEstrutura();
    m_ctx.CodigoEntidadeSim = QStringLiteral("OAAAA");

    if (const auto bloqueada = CompetenciaBloqueadaOrcamentoSim(m_db, ano()))
        para(MensagemOrcamentoBloqueado + QStringLiteral("\nCompetência bloqueada: ") + *bloqueada);

    if (m_ctx.CodigoMunicipio.size() < 3) {
        MostraAviso(QStringLiteral("Falta Informar o Código do Muicípio"));
        if (m_ligacoes.focaMunicipio)
            m_ligacoes.focaMunicipio();
        platform::silentAbort();
    }

    if (m_ligacoes.habilitaSair)
        m_ligacoes.habilitaSair(false);
    struct Reabilita {
        const LigacoesOrcamentoSim &l;
        ~Reabilita()
        {
            if (l.habilitaSair)
                l.habilitaSair(true);
        }
    } reabilita{m_ligacoes};

    if (!QDir().mkpath(m_ctx.PastaSaida))
        throw FileError(QStringLiteral("Não foi possível criar a pasta ") + m_ctx.PastaSaida);
    m_ctx.progressoItens(0, 0);
    if (m_ctx.mostraProgressoGeral)
        m_ctx.mostraProgressoGeral(0);
    m_db.exec(QStringLiteral("DELETE FROM SIM_ERROS"));

    m_despesa = Currency();
    if (m_ctx.TipoEntidadeSim == 1)
        verifica();

    m_ctx.etapa(QStringLiteral("Arquivos do Sim"), QStringLiteral("0/7"));
    if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_OR103 WHERE OR_COMPETENCIA = :C"),
                    {{QStringLiteral("C"), competencia()}})) {
        if (!platform::prompt().question(Confirmacao, QStringLiteral("Já Gerado O SIM do Orçamento. Gerar Novamente??"),
                                         true, platform::PromptIcon::Question))
            return;
        if (m_ligacoes.habilitaBotoes)
            m_ligacoes.habilitaBotoes(false, false, false);
        ApagaHistoricoSim(m_ctx, m_db);
        apagaOrcamento();
    }

    m_achados = 0;
    m_etapas = 0;
    passoLei();
    passoOrgaos();
    passoUnidades();
    passoReceita();
    passoDespesaCategoria();
    passoProgramas();
    passoProjetos();
    passoElementos();

    if (m_achados > 0) {
        if (m_ligacoes.abreRelatorioErros)
            m_ligacoes.abreRelatorioErros();
        return;
    }
    if (!platform::prompt().question(
            Confirmacao, QStringLiteral("Sim Gerado com Sucesso! Bloqueia Banco de dados para alterações orçamentária ?"),
            true, platform::PromptIcon::Question)) {
        apagaOrcamento();
        MostraAviso(QStringLiteral(" Arquivos gerados para mera análise não podem ser enviados para o TCM"));
        return;
    }
    {
        platform::Transaction t(m_db);
        const QDate primeiro(ano().toInt(), 1, 1);
        m_db.exec(QStringLiteral("DELETE FROM FERIADO WHERE FERTIPO = 97"));
        m_db.exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERDATA, FERDESCRICAO, FERTIPO, FERSITUACAO, "
                                 "FERORIGEM, FERDATAFINAL, FERUNIDADEORC) VALUES (97, :DATA, :DESCR, 97, '2', '1', "
                                 ":DATA, NULL)"),
                  {{QStringLiteral("DATA"), primeiro},
                   {QStringLiteral("DESCR"), QStringLiteral("Sim para esta data já Gerado")}});
        t.commit();
    }
    MostraAviso(QStringLiteral(" Arquivos salvos na Pasta ") + m_ctx.PastaSaida);
    if (m_ligacoes.habilitaBotoes)
        m_ligacoes.habilitaBotoes(true, true, false);
    if (m_ligacoes.empacota)
        m_ligacoes.empacota(m_ctx);
    if (m_ligacoes.abrePasta)
        m_ligacoes.abrePasta(m_ctx.PastaSaida);
}

void GeraOrcamentoSim(SimContexto &ctx, platform::Database &db, const LigacoesOrcamentoSim &ligacoes)
{
    GeracaoOrcamentoSim(ctx, db, ligacoes).executa();
}

void ExcluiOrcamentoSim(SimContexto &ctx, platform::Database &db)
{
    // The whole history goes, so a locked competence of any year refuses.
    if (const auto bloqueada = CompetenciaBloqueadaOrcamentoSim(db, ctx.anoCompetencia(), true)) {
        MostraAviso(MensagemOrcamentoBloqueado + QStringLiteral("\nCompetência bloqueada: ") + *bloqueada);
        platform::silentAbort();
    }
    if (!platform::prompt().question(Confirmacao, QStringLiteral("Remover Histórico do Orçamento SIM?"), false,
                                     platform::PromptIcon::Question))
        return;
    ApagaHistoricoSim(ctx, db);
    apagaTabelas(db, TabelasDoOrcamento());
    MostraAviso(QStringLiteral("Todo Histórico foi excluído"));
}
