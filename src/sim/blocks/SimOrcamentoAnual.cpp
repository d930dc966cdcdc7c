#include "SimOrcamentoAnual.h"

#include "app/uMascaras.h"
#include "app/uMascarasBanco.h"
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

// A staged row of the submission: the kind's code, the municipality and the
// exercise, the kind's own columns, then the competence 00YYYY.
ColunasSim colunasOrcamento(const SimContexto &ctx, const QString &prefixo, const QString &codigo,
                            ColunasSim proprias)
{
    ColunasSim c{{prefixo + QStringLiteral("_TIPO_DOCUMENTO"), codigo},
                 {prefixo + QStringLiteral("_CODIGO_MUNICIPIO"), ctx.CodigoMunicipio},
                 {prefixo + QStringLiteral("_EXERCICIO"), ctx.anoCompetencia() + QStringLiteral("00")}};
    c.insert(c.end(), proprias.begin(), proprias.end());
    c.emplace_back(prefixo + QStringLiteral("_COMPETENCIA"), QStringLiteral("00") + ctx.anoCompetencia());
    return c;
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

bool GeracaoOrcamentoSim::orgaoNoHistorico(const QString &orgao)
{
    return m_db.exists(QStringLiteral("SELECT 1 FROM SIM_OR103 WHERE OR_CODIGO_ORGAO = :O AND OR_COMPETENCIA = :C"),
                       {{QStringLiteral("O"), orgao}, {QStringLiteral("C"), competencia()}});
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
    // Each statement may fail because the column or the key is there already
    // (the drop, because the key is missing); any other failure is shown and
    // the run goes on.
    QString erro;
    if (!m_db.execSchema(QStringLiteral("ALTER TABLE SIM_RE201 ADD RE_CD_RUBRICA_COM VARCHAR(3) NOT NULL"), &erro)
        && !m_db.columnExists(QStringLiteral("SIM_RE201"), QStringLiteral("RE_CD_RUBRICA_COM")))
        MostraAviso(QStringLiteral("Não foi possível incluir a coluna RE_CD_RUBRICA_COM em SIM_RE201: ") + erro);
    m_db.execSchema(QStringLiteral("ALTER TABLE SIM_RE201 DROP CONSTRAINT PK_SIM_RE201"));
    if (!m_db.execSchema(QStringLiteral("ALTER TABLE SIM_RE201 ADD CONSTRAINT PK_SIM_RE201 PRIMARY KEY "
                                        "(RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_GRUPO_FONTE, "
                                        "RE_ESPECIFICA_FONTE, RE_CD_RUBRICA_COM)"),
                         &erro)
        && !m_db.exists(QStringLiteral("SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = "
                                       "'PK_SIM_RE201'")))
        MostraAviso(QStringLiteral("Não foi possível criar a chave PK_SIM_RE201 de SIM_RE201: ") + erro);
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

// --- The record steps ------------------------------------------------------------

// One step of the submission on the record-writer frame: its own file name
// <KK><YYYY>01.<EXT> in the output folder, saved even without a line and
// registered with the kind's title and line count.
DescricaoRegistroSim GeracaoOrcamentoSim::descricao(const TipoArquivoSim &tipo, const QString &titulo,
                                                    const QString &passo, const QString &tabela)
{
    DescricaoRegistroSim d;
    d.arquivo = tipo;
    d.titulo = titulo;
    d.passo = passo;
    d.tabela = tabela;
    d.colunaCompetencia = tipo.prefixo + QStringLiteral("_COMPETENCIA");
    d.competencia = competencia();
    d.destino = DestinoArquivoSim::Proprio;
    d.registraSemLinhas = true;
    d.nomeArquivo = NomeArquivoOrcamentoSim(tipo.prefixo, ano().toInt(), tipo.extensao);
    d.registra = [this, nome = tipo.nome](ExecucaoRegistroSim &e, const QString &arquivo) {
        registra(arquivo, nome, e.linhas());
    };
    d.aoIniciar = [this](ExecucaoRegistroSim &) { m_ctx.progressoItens(0, 0); };
    d.fimDoPasso = [this](ExecucaoRegistroSim &) { fimDeEtapa(); };
    return d;
}

// The expense files are held back once the run has counted a finding.
void GeracaoOrcamentoSim::retemComAchados(DescricaoRegistroSim &d)
{
    d.retemArquivo = [this](ExecucaoRegistroSim &) { return m_achados > 0; };
}

void GeracaoOrcamentoSim::achadoContado(const QString &tabela, const QString &relacao, const QString &campo,
                                        int linha, const QString &erro, const QString &ocorrencia1,
                                        const QString &ocorrencia2)
{
    achado(tabela, relacao, campo, linha, erro, ocorrencia1, ocorrencia2);
    ++m_achados;
}

// --- Step 1: budget law ---------------------------------------------------------

void GeracaoOrcamentoSim::passoLei()
{
    DescricaoRegistroSim d = descricao({QStringLiteral("200"), QStringLiteral("DO"), QStringLiteral("ORC"),
                                        QStringLiteral("DADOS DO ORÇAMENTO"), QString(), QString()},
                                       QStringLiteral("Dados do Orçamento"), QStringLiteral("1/8"),
                                       QStringLiteral("SIM_DO200"));
    d.registraSemLinhas = false;
    d.aoIniciar = [this](ExecucaoRegistroSim &) {
        m_ctx.progressoItens(0, 0);
        if (!m_db.exists(QStringLiteral("SELECT 1 FROM LEIMUNICIPAL")))
            para(QStringLiteral("Falta Informar Dados da Lei Orçamentária Anual-LOA. "));
    };
    d.origem = [](const SimContexto &) { return ConsultaSim{QStringLiteral("SELECT * FROM LEIMUNICIPAL"), {}}; };
    d.registro = [this](ExecucaoRegistroSim &, const platform::Query &lei, int) -> std::optional<ColunasSim> {
        const Currency percentual = lei.money(QStringLiteral("LEIPERCENTUAL"));
        return colunasOrcamento(m_ctx, QStringLiteral("DO"), QStringLiteral("200"),
                                {{QStringLiteral("DO_NUMERO_LEI"), lei.value(QStringLiteral("LEINUMERO"))},
                                 {QStringLiteral("DO_TOTAL_FIXADO"), dinheiro(m_despesa)},
                                 {QStringLiteral("DO_PERCENT_SUPEMENTA"), dinheiro(percentual)},
                                 {QStringLiteral("DO_VALOR_TOTAL_SUPLEMENTA"),
                                  dinheiro(percentualDe(percentual, m_despesa))},
                                 {QStringLiteral("DO_DATA_ENVIO"),
                                  dataInteira(lei.value(QStringLiteral("LEIDATAENVIOCAM")))},
                                 {QStringLiteral("DO_DATA_APROVA"),
                                  dataInteira(lei.value(QStringLiteral("LEIDATAAPROVACAM")))},
                                 {QStringLiteral("D0_DAT_PUBLICACAO"), dataInteira(lei.value(QStringLiteral("LEIDATA")))}});
    };
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &lei, const ColunasSim &,
                           const QString &textoBanco, int n) -> std::optional<AchadoSim> {
        const QString numero = lei.text(QStringLiteral("LEINUMERO"));
        const QString gestor = QStringLiteral("Gestor");
        if (ClassificaRecusaSim(textoBanco) == RecusaSim::ChavePrimaria)
            return AchadoSim{OcorrenciaAviso, gestor, gestor, QString(), QStringLiteral("Registro já Existe no Banco"),
                             numero, numero, n};
        return AchadoSim{OcorrenciaErro, gestor, gestor, QString(), textoBanco, numero, numero, n};
    };
    d.linha = [](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &l) {
        l.bruto(r.text(QStringLiteral("DO_EXERCICIO")))
            .texto(r.text(QStringLiteral("DO_NUMERO_LEI")))
            .valor(r.money(QStringLiteral("DO_TOTAL_FIXADO")))
            .valor(r.money(QStringLiteral("DO_PERCENT_SUPEMENTA")))
            .valor(r.money(QStringLiteral("DO_VALOR_TOTAL_SUPLEMENTA")))
            .numero(r.integer(QStringLiteral("DO_DATA_ENVIO")))
            .numero(r.integer(QStringLiteral("DO_DATA_APROVA")))
            .numero(r.integer(QStringLiteral("D0_DAT_PUBLICACAO")));
    };
    d.pasta = [this](ExecucaoRegistroSim &) {
        if (m_ctx.TipoEntidadeSim > 2) {
            // Without an alternate folder yet the file stays in the output folder.
            const QString alternativa = PastaAlternativaSimDe(m_ctx);
            if (!alternativa.isEmpty()) {
                m_ctx.GravouPastaAlternativa = true;
                return alternativa;
            }
        }
        return m_ctx.PastaSaida;
    };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

// --- Steps 2 and 3: organs and units -----------------------------------------------

void GeracaoOrcamentoSim::passoOrgaos()
{
    const bool prefeitura = m_ctx.TipoEntidadeSim == 1;
    int contagem = 0, tipoPrefeitura = 0, tipoCamara = 0;

    // The organ's line (its phone and fax in full) and its staged row.
    const auto orgao = [this](ExecucaoRegistroSim &e, const QString &codigo, const QString &tipo,
                              const QString &nome, const platform::Query *o) {
        const auto campo = [o](const char *c) { return o ? o->text(QString::fromLatin1(c)) : QString(); };
        e.arquivo().adiciona(e.arquivo()
                                 .novaLinha()
                                 .bruto(exercicio())
                                 .texto(codigo)
                                 .texto(tipo)
                                 .texto(RemoveCaracteresInvalidos(nome))
                                 .texto(campo("ORGCNPJ"))
                                 .texto(RemoveCaracteresInvalidos(campo("ORGENDERECO")))
                                 .texto(campo("ORGCEP"))
                                 .texto(u'0' + campo("ORGFONE"))
                                 .texto(u'0' + campo("ORGFAX"))
                                 .texto(campo("ORGEMAIL")));
        return colunasOrcamento(m_ctx, QStringLiteral("OR"), QStringLiteral("103"),
                                {{QStringLiteral("OR_CODIGO_ORGAO"), codigo},
                                 {QStringLiteral("OR_TIPO_UNIDADE"), tipo},
                                 {QStringLiteral("OR_NOME"), nome},
                                 {QStringLiteral("OR_CNPJ"), campo("ORGCNPJ")},
                                 {QStringLiteral("OR_ENDERECO"), campo("ORGENDERECO")},
                                 {QStringLiteral("OR_CEP"), campo("ORGCEP")},
                                 {QStringLiteral("OR_FONE"), campo("ORGFONE").left(11)},
                                 {QStringLiteral("OR_FAX"), campo("ORGFAX")},
                                 {QStringLiteral("OR_EMAIL"), campo("ORGEMAIL")}});
    };

    DescricaoRegistroSim d = descricao({QStringLiteral("103"), QStringLiteral("OR"), QStringLiteral("BAS"),
                                        QStringLiteral("ORGAOS"), QString(), QString()},
                                       QStringLiteral("Órgãos Municipais"), QStringLiteral("2/8"),
                                       QStringLiteral("SIM_OR103"));
    d.origem = [](const SimContexto &) { return ConsultaSim{QStringLiteral("SELECT * FROM ORGAO"), {}}; };
    d.registro = [&, this](ExecucaoRegistroSim &e, const platform::Query &o, int) -> std::optional<ColunasSim> {
        const QString codigo = o.text(QStringLiteral("ORGCODIGO"));
        if (orgaoNoHistorico(codigo))
            return std::nullopt;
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
        ColunasSim colunas = orgao(e, codigo, tipo, o.text(QStringLiteral("ORGNOME")), &o);
        ++contagem;
        if (tipo == QLatin1String("00"))
            ++tipoPrefeitura;
        else if (tipo == QLatin1String("02"))
            ++tipoCamara;
        return colunas;
    };
    d.aposOrigem = [&, this](ExecucaoRegistroSim &e) {
        if (!prefeitura)
            return;
        const QString aa = QStringLiteral("AA");
        if (!orgaoNoHistorico(aa)) {
            auto p = m_db.query(QStringLiteral("SELECT * FROM ORGAO WHERE ORGTIPOUNIDADEADM = '03'"));
            p.exec();
            const bool ha = p.next();
            e.grava(orgao(e, aa, QStringLiteral("00"), QStringLiteral("Prefeitura Municipal"), ha ? &p : nullptr));
            ++tipoPrefeitura;
        }
        verificaUnidadesPorTipo(QStringLiteral("103"), tipoPrefeitura, tipoCamara, contagem);
    };
    d.registra = [this, &contagem](ExecucaoRegistroSim &, const QString &arquivo) {
        registra(arquivo, QStringLiteral("ORGAOS"), contagem);
    };
    d.aoFinal = [this](ExecucaoRegistroSim &) { m_achados = 0; };
    ExecutaRegistroSim(d, m_ctx, m_db);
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
    const bool prefeitura = m_ctx.TipoEntidadeSim == 1;
    int contagem = 0, tipoPrefeitura = 0, tipoCamara = 0;
    QString ultimoTipoAdm;

    const auto colunas = [this](const QString &orgao, const QString &unidade, const QString &tipo,
                                const QString &nome, const QString &tipoAdm) {
        return colunasOrcamento(m_ctx, QStringLiteral("UO"), QStringLiteral("104"),
                                {{QStringLiteral("UO_CODIGO_ORGAO"), orgao},
                                 {QStringLiteral("UO_TIPO_UNIDADE"), tipo},
                                 {QStringLiteral("UO_NOME"), nome},
                                 {QStringLiteral("UO_CODIGO_UNIDADE"), unidade},
                                 {QStringLiteral("UO_TIPO_ADM"), tipoAdm}});
    };
    const auto linha = [this](ExecucaoRegistroSim &e, const QString &orgao, const QString &unidade,
                              const QString &tipo, const QString &nome, const QString &administracao) {
        e.arquivo().adiciona(e.arquivo()
                                 .novaLinha()
                                 .bruto(exercicio())
                                 .texto(orgao)
                                 .texto(unidade)
                                 .texto(tipo)
                                 .texto(nome)
                                 .texto(administracao));
    };

    DescricaoRegistroSim d = descricao({QStringLiteral("104"), QStringLiteral("UO"), QStringLiteral("BAS"),
                                        QStringLiteral("UNIDADES ORCAMENTARIAS"), QString(), QString()},
                                       QStringLiteral("Unidades Orçamentárias"), QStringLiteral("3/8"),
                                       QStringLiteral("SIM_UO104"));
    d.origem = [](const SimContexto &) {
        return ConsultaSim{QStringLiteral("SELECT * FROM UNIDADEORCAMENTARIA ORDER BY UNDCODORGAO, UNDCODIGO"), {}};
    };
    d.registro = [&, this](ExecucaoRegistroSim &e, const platform::Query &u, int) -> std::optional<ColunasSim> {
        const QString orgao = u.text(QStringLiteral("UNDCODORGAO"));
        const QString unidade = u.text(QStringLiteral("UNDCODIGO"));
        const QString tipoAdm = u.text(QStringLiteral("UNDTIPOADM"));
        ultimoTipoAdm = tipoAdm;
        if (unidadeNoHistorico(orgao, unidade))
            return std::nullopt;
        const QString nome = u.text(QStringLiteral("UNDNOME"));
        const QString unificado = u.text(QStringLiteral("UNDUNIFICADO"));
        const QString tipo = u.text(QStringLiteral("UNDTIPOUNIDADEADM"));
        const QString t = QStringLiteral("104");
        if (!orgaoNoHistorico(orgao))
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
        if (fixado <= Currency())
            return std::nullopt;
        linha(e, orgao, unidade, tipo, nome,
              u.integer(QStringLiteral("UNDTIPOADM")) == 2 ? QStringLiteral("I") : QStringLiteral("D"));
        if (tipoGravado == QLatin1String("00"))
            ++tipoPrefeitura;
        else if (tipoGravado == QLatin1String("02"))
            ++tipoCamara;
        return colunas(orgao, unidade, tipoGravado, nome, tipoAdm);
    };
    d.aposOrigem = [&, this](ExecucaoRegistroSim &e) {
        if (!prefeitura)
            return;
        const QString aa = QStringLiteral("AA");
        if (!unidadeNoHistorico(aa, aa)) {
            const QString nome = QStringLiteral("Prefeitura Municipal");
            e.grava(colunas(aa, aa, QStringLiteral("00"), nome, ultimoTipoAdm));
            linha(e, aa, aa, QStringLiteral("00"), nome, QStringLiteral("D"));
            ++tipoPrefeitura;
        }
        verificaUnidadesPorTipo(QStringLiteral("104"), tipoPrefeitura, tipoCamara, contagem);
    };
    d.registra = [this, &contagem](ExecucaoRegistroSim &, const QString &arquivo) {
        registra(arquivo, QStringLiteral("UNIDADES ORCAMENTARIAS"), contagem);
    };
    d.aoFinal = [this](ExecucaoRegistroSim &) { m_achados = 0; };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

// --- Steps 4 to 8: revenue and expense ------------------------------------------------

void GeracaoOrcamentoSim::passoReceita()
{
    DescricaoRegistroSim d = descricao({QStringLiteral("201"), QStringLiteral("RE"), QStringLiteral("ORC"), QString(), QString(), QString()},
                                       QStringLiteral("Orçamento Receita"), QStringLiteral("4/8"),
                                       QStringLiteral("SIM_RE201"));
    // The revenue file is saved but not registered.
    d.registra = nullptr;
    d.origem = [](const SimContexto &) {
        return ConsultaSim{
            QStringLiteral(
                "SELECT O.ORCCOD, O.ORCNATUREZARECEITA, O.ORCORGAO, O.ORCUNIDADE, O.ORCORGAOUNIDADE, O.ORCNOME, "
                "P.PREFONTERECURSO, P.PREVALOR, F.FONCOD, F.FONVINCULACAO, F.FONESPECIFICACAO FROM ORCAMENTORECEITA O "
                "JOIN PREVISAOFONTERECEITA P ON P.PREORCAMENTORECEITA = O.ORCCOD "
                "JOIN FONTERECURSO F ON P.PREFONTERECURSO = F.FONCOD "
                "JOIN NATUREZARECEITA N ON N.NATCOD = O.ORCNATUREZARECEITA WHERE P.PREVALOR <> 0"),
            {}};
    };
    d.registro = [this](ExecucaoRegistroSim &, const platform::Query &q, int) -> std::optional<ColunasSim> {
        const QString natureza = q.text(QStringLiteral("ORCNATUREZARECEITA"));
        QString orgao = q.text(QStringLiteral("ORCORGAO"));
        QString unidade = q.text(QStringLiteral("ORCUNIDADE"));
        auto uo = m_db.query(QStringLiteral("SELECT UO_TIPO_UNIDADE FROM SIM_UO104 WHERE UO_CODIGO_ORGAO = :O AND "
                                            "UO_CODIGO_UNIDADE = :U AND UO_COMPETENCIA = :C"));
        uo.bind(QStringLiteral("O"), orgao).bind(QStringLiteral("U"), unidade).bind(QStringLiteral("C"), competencia());
        uo.exec();
        if (!uo.next())
            achadoContado(QStringLiteral("201"), QStringLiteral("104"), QStringLiteral("5"), 0,
                          QStringLiteral("Unidade - Não localizada na tabela de Unidades"),
                          q.text(QStringLiteral("ORCORGAOUNIDADE")), natureza);
        else if (uo.text(QStringLiteral("UO_TIPO_UNIDADE")) == QLatin1String("00"))
            orgao = unidade = QStringLiteral("AA");

        const auto [grupo, especifica] =
            fonte(q.text(QStringLiteral("PREFONTERECURSO")), q.text(QStringLiteral("FONVINCULACAO")),
                  q.text(QStringLiteral("FONESPECIFICACAO")));
        const QString nome = q.text(QStringLiteral("ORCNOME"));
        QString descricao = RemoveCaracteresInvalidos(nome);
        if (nome.trimmed().size() < 5)
            descricao = QStringLiteral("Receita ") + descricao;
        return colunasOrcamento(m_ctx, QStringLiteral("RE"), QStringLiteral("201"),
                                {{QStringLiteral("RE_CODIGO_ORGAO"), orgao},
                                 {QStringLiteral("RE_CODIGO_UNIDADE"), unidade},
                                 {QStringLiteral("RE_CODIGO_RUBRICA"), natureza.left(12)},
                                 {QStringLiteral("RE_GRUPO_FONTE"), grupo},
                                 {QStringLiteral("RE_ESPECIFICA_FONTE"), especifica},
                                 {QStringLiteral("RE_DESCRICAO"), descricao},
                                 {QStringLiteral("RE_PREVISAO"), dinheiro(q.money(QStringLiteral("PREVALOR")))},
                                 {QStringLiteral("RE_CD_RUBRICA_COM"), natureza.mid(12, 3)}});
    };
    d.acumula = DescricaoRegistroSim::Acumulo{
        {QStringLiteral("RE_CODIGO_ORGAO"), QStringLiteral("RE_CODIGO_UNIDADE"), QStringLiteral("RE_CODIGO_RUBRICA"),
         QStringLiteral("RE_GRUPO_FONTE"), QStringLiteral("RE_ESPECIFICA_FONTE"), QStringLiteral("RE_CD_RUBRICA_COM"),
         QStringLiteral("RE_COMPETENCIA")},
        QStringLiteral("RE_PREVISAO")};
    d.recusaDetalhada = [this](ExecucaoRegistroSim &, const platform::Query &q, const ColunasSim &c,
                               const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString tabela = QStringLiteral("Orçamento Receita");
        const QString orgao = TextoColunaSim(c, QStringLiteral("RE_CODIGO_ORGAO"));
        const QString unidade = TextoColunaSim(c, QStringLiteral("RE_CODIGO_UNIDADE"));
        const QString rubrica = TextoColunaSim(c, QStringLiteral("RE_CODIGO_RUBRICA"));
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{OcorrenciaErro, tabela, QStringLiteral("U.O."), QString(),
                             QStringLiteral("Unidade Orçamentária Inexistente"), orgao + u'-' + unidade, rubrica, 0};
        case RecusaSim::ChavePrimaria:
            // The key leaves out the competence: a row of another competence
            // refuses this one, whose line would be missing from the file.
            ++m_achados;
            return AchadoSim{OcorrenciaErro, tabela, tabela, QString(), QStringLiteral("Registro já existe no Banco"),
                             QStringList{orgao, unidade, q.text(QStringLiteral("ORCNATUREZARECEITA")),
                                         q.text(QStringLiteral("FONVINCULACAO")),
                                         q.text(QStringLiteral("FONESPECIFICACAO"))}
                                 .join(u'-'),
                             rubrica + u'-' + q.text(QStringLiteral("FONCOD")), 0};
        case RecusaSim::Outra:
            // The row is lost to the file: the budget must not be sent so.
            ++m_achados;
            return AchadoSim{OcorrenciaErro, tabela, tabela, QString(), textoBanco, orgao + u'-' + unidade,
                             rubrica + u'-' + q.text(QStringLiteral("FONCOD")), 0};
        }
        return std::nullopt;
    };
    d.linha = [](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &l) {
        l.bruto(r.text(QStringLiteral("RE_EXERCICIO")))
            .texto(r.text(QStringLiteral("RE_CODIGO_ORGAO")))
            .texto(r.text(QStringLiteral("RE_CODIGO_UNIDADE")))
            .texto(r.text(QStringLiteral("RE_CODIGO_RUBRICA")) + r.text(QStringLiteral("RE_CD_RUBRICA_COM")))
            .texto(r.text(QStringLiteral("RE_GRUPO_FONTE")))
            .texto(r.text(QStringLiteral("RE_ESPECIFICA_FONTE")))
            .texto(r.text(QStringLiteral("RE_DESCRICAO")))
            .valor(r.money(QStringLiteral("RE_PREVISAO")));
    };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

void GeracaoOrcamentoSim::passoDespesaCategoria()
{
    const QString nome = QStringLiteral("ORCAMENTO DE DESPESA POR CATEGORIA ECONOMICA");
    DescricaoRegistroSim d = descricao({QStringLiteral("202"), QStringLiteral("DE"), QStringLiteral("ORC"), nome, QString(), QString()},
                                       QStringLiteral("Despesa por Categoria Econômica"), QStringLiteral("5/8"),
                                       QStringLiteral("SIM_DE202"));
    retemComAchados(d);
    d.registra = [this, nome](ExecucaoRegistroSim &e, const QString &arquivo) {
        registra(arquivo, nome, e.linhas(), m_despesa);
    };
    d.origem = [](const SimContexto &) {
        return ConsultaSim{QStringLiteral("SELECT D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTELEMENTO, D.DOTVALOR, N.NATNOME "
                                          "FROM DOTACOES D JOIN NATUREZADESPESA N ON D.DOTELEMENTO = N.NATCOD "
                                          "WHERE D.DOTVALOR > 0 ORDER BY D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTELEMENTO"),
                           {}};
    };
    d.registro = [this](ExecucaoRegistroSim &, const platform::Query &q, int n) -> std::optional<ColunasSim> {
        const QString orgao = q.text(QStringLiteral("DOTCODORGAO"));
        const QString unidade = q.text(QStringLiteral("DOTCODUNIDADE"));
        const QString elemento = q.text(QStringLiteral("DOTELEMENTO"));
        const QString natureza = q.text(QStringLiteral("NATNOME"));
        if (!unidadeNoHistorico(orgao, unidade))
            achadoContado(QStringLiteral("202"), QStringLiteral("103"), QStringLiteral("5"), n,
                          QStringLiteral("Elemento - Não localizado na tabela de Unidades"), orgao + unidade, elemento);
        if (natureza.trimmed().size() < 5)
            achadoContado(QStringLiteral("202"), QStringLiteral("202"), QStringLiteral("7"), n,
                          QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"), natureza,
                          elemento);
        return colunasOrcamento(m_ctx, QStringLiteral("DE"), QStringLiteral("202"),
                                {{QStringLiteral("DE_CODIGO_ORGAO"), orgao},
                                 {QStringLiteral("DE_CODIGO_UNIDADE"), unidade},
                                 {QStringLiteral("DE_CLASSIFICACAO"), elemento},
                                 {QStringLiteral("DE_ELEMENTO"), natureza},
                                 {QStringLiteral("DE_FIXADO"), dinheiro(q.money(QStringLiteral("DOTVALOR")))}});
    };
    d.acumula = DescricaoRegistroSim::Acumulo{{QStringLiteral("DE_CODIGO_ORGAO"), QStringLiteral("DE_CODIGO_UNIDADE"),
                                               QStringLiteral("DE_CLASSIFICACAO"), QStringLiteral("DE_COMPETENCIA")},
                                              QStringLiteral("DE_FIXADO")};
    d.linha = [this](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &l) {
        const Currency fixado = r.money(QStringLiteral("DE_FIXADO"));
        l.bruto(exercicio());
        for (const char *coluna : {"DE_CODIGO_ORGAO", "DE_CODIGO_UNIDADE", "DE_CLASSIFICACAO", "DE_ELEMENTO"})
            l.texto(r.text(QString::fromLatin1(coluna)));
        l.bruto(fixado > Currency() ? ValorCentavosOrcamentoSim(fixado) : QStringLiteral("0.00"));
    };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

void GeracaoOrcamentoSim::passoProgramas()
{
    DescricaoRegistroSim d = descricao({QStringLiteral("205"), QStringLiteral("PG"), QStringLiteral("ORC"),
                                        QStringLiteral("PROGRAMAS DE GOVERNO"), QString(), QString()},
                                       QStringLiteral("Programas de Governo "), QStringLiteral("6/8"),
                                       QStringLiteral("SIM_PG205"));
    retemComAchados(d);
    d.origem = [](const SimContexto &) { return ConsultaSim{QStringLiteral("SELECT * FROM PROGRAMAS"), {}}; };
    d.registro = [this](ExecucaoRegistroSim &e, const platform::Query &q, int posicao) -> std::optional<ColunasSim> {
        const QString codigo = q.text(QStringLiteral("PROCODIGO"));
        const QString nome = q.text(QStringLiteral("PRONOME"));
        if (m_db.exists(QStringLiteral("SELECT 1 FROM SIM_PG205 WHERE PG_CODIGO = :P AND PG_COMPETENCIA = :C"),
                        {{QStringLiteral("P"), codigo}, {QStringLiteral("C"), competencia()}}))
            return std::nullopt;
        if (nome.trimmed().size() < 5) {
            try {
                achado(QStringLiteral("205"), QStringLiteral("205"), QStringLiteral("5"), e.linhas(),
                       QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"), nome, codigo);
            } catch (const DatabaseError &erroBanco) {
                if (ClassificaRecusaSim(erroBanco.message()) != RecusaSim::ChavePrimaria)
                    erro(QStringLiteral("Programas"), QStringLiteral("Programas"), QString(), 100 + posicao,
                         erroBanco.message(), codigo, codigo);
            }
            ++m_achados;
        }
        e.arquivo().adiciona(
            e.arquivo().novaLinha().bruto(exercicio()).texto(codigo).texto(RemoveCaracteresInvalidos(nome)));
        return colunasOrcamento(m_ctx, QStringLiteral("PG"), QStringLiteral("205"),
                                {{QStringLiteral("PG_CODIGO"), codigo}, {QStringLiteral("PG_NOME"), nome}});
    };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

void GeracaoOrcamentoSim::passoProjetos()
{
    DescricaoRegistroSim d = descricao({QStringLiteral("203"), QStringLiteral("PA"), QStringLiteral("ORC"),
                                        QStringLiteral("ORCAMENTO DE DESPESA POR PROJETOS E ATIVIDADES"), QString(), QString()},
                                       QStringLiteral("Despesa por Projetos e Atividade"), QStringLiteral("7/8"),
                                       QStringLiteral("SIM_PA203"));
    retemComAchados(d);
    d.origem = [](const SimContexto &) { return ConsultaSim{QStringLiteral("SELECT * FROM PROJETOSATIVIDADES"), {}}; };
    d.registro = [this](ExecucaoRegistroSim &, const platform::Query &q, int n) -> std::optional<ColunasSim> {
        const auto c = [&q](const char *nome) { return q.text(QString::fromLatin1(nome)); };
        const QString orgao = c("PRJORGAO"), unidade = c("PRJUNIDADE"), ident = c("PRJNUMIDENT");
        const QString nome = c("PRJNOME");
        if (!unidadeNoHistorico(orgao, unidade))
            achadoContado(QStringLiteral("203"), QStringLiteral("103"), QStringLiteral("5"), n,
                          QStringLiteral("PA - Não localizado na tabela de Unidades"), orgao + unidade, ident);
        if (nome.trimmed().size() < 10)
            achadoContado(QStringLiteral("203"), QStringLiteral("203"), QStringLiteral("13"), n,
                          QStringLiteral("Descrição - Campo com tamanho menor do que o tamanho mínimo"), nome, ident);
        const Currency valor = Currency::fromVariant(m_db.scalar(
            QStringLiteral("SELECT SUM(DOTVALOR) FROM DOTACOES WHERE DOTCODFUNCAO = :F AND DOTCODSUBFUNCAO = :SF AND "
                           "DOTCODORGAO = :O AND DOTCODUNIDADE = :U AND DOTNUMIDENT = :NI AND DOTCODPROGRAMA = :P"),
            {{QStringLiteral("F"), c("PRJFUNCAO")},
             {QStringLiteral("SF"), c("PRJSUBFUNCAO")},
             {QStringLiteral("O"), orgao},
             {QStringLiteral("U"), unidade},
             {QStringLiteral("NI"), ident},
             {QStringLiteral("P"), c("PRJPROGRAMA")}}));
        if (valor <= Currency())
            return std::nullopt;
        QString descricao = RemoveCaracteresInvalidos(c("PRJOBJETO").left(255));
        if (descricao.size() < 20)
            descricao = nome;
        return colunasOrcamento(
            m_ctx, QStringLiteral("PA"), QStringLiteral("203"),
            {{QStringLiteral("PA_CODIGO_ORGAO"), orgao},
             {QStringLiteral("PA_CODIGO_UNIDADE"), unidade},
             {QStringLiteral("PA_CODIGO_FUNCAO"), c("PRJFUNCAO")},
             {QStringLiteral("PA_CODIGO_SUBFUNCAO"), c("PRJSUBFUNCAO")},
             {QStringLiteral("PA_CODIGO_PROGRAMA"), c("PRJPROGRAMA")},
             {QStringLiteral("PA_CODIGO_PA"), c("PRJTIPO")},
             {QStringLiteral("PA_NUMERO_PA"), c("PRJCODIGO")},
             {QStringLiteral("PA_NUMERO_SUBPA"), c("PRJSUBCODIGO")},
             {QStringLiteral("PA_CODIGO_TIPO_ORCAMENTO"),
              ocorreEm(c("PRJFUNCAO"), QStringLiteral("08 09 10")) ? QStringLiteral("S") : QStringLiteral("F")},
             {QStringLiteral("PA_NOME_PA"), nome},
             {QStringLiteral("PA_DESCRICAO_PA"), descricao},
             {QStringLiteral("PA_VALOR"), dinheiro(valor)}});
    };
    d.linha = [this](ExecucaoRegistroSim &, const RegistroSim &r, LinhaRegistroSim &l) {
        l.bruto(exercicio());
        for (const char *coluna : {"PA_CODIGO_ORGAO", "PA_CODIGO_UNIDADE", "PA_CODIGO_FUNCAO", "PA_CODIGO_SUBFUNCAO",
                                   "PA_CODIGO_PROGRAMA", "PA_CODIGO_PA", "PA_NUMERO_PA", "PA_NUMERO_SUBPA",
                                   "PA_CODIGO_TIPO_ORCAMENTO"})
            l.texto(r.text(QString::fromLatin1(coluna)));
        l.texto(RemoveCaracteresInvalidos(r.text(QStringLiteral("PA_NOME_PA"))))
            .texto(RemoveCaracteresInvalidos(r.text(QStringLiteral("PA_DESCRICAO_PA"))))
            .bruto(ValorCentavosOrcamentoSim(r.money(QStringLiteral("PA_VALOR"))));
    };
    ExecutaRegistroSim(d, m_ctx, m_db);
}

void GeracaoOrcamentoSim::passoElementos()
{
    DescricaoRegistroSim d = descricao({QStringLiteral("204"), QStringLiteral("EP"), QStringLiteral("ORC"),
                                        QStringLiteral("ELEMENTOS DE DESPESA POR PROJETOS E ATIVIDADES"), QString(), QString()},
                                       QStringLiteral("Elementos por Projetos e Atividade"), QStringLiteral("8/8"),
                                       QStringLiteral("SIM_EP2004"));
    retemComAchados(d);
    d.origem = [](const SimContexto &) {
        return ConsultaSim{
            QStringLiteral(
                "SELECT D.DOTREDUZIDO, D.DOTNUMIDENT, D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTCODFUNCAO, "
                "D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA, D.DOTCODTIPO, D.DOTCODPROJETO, D.DOTCODSUBPROJETO, "
                "D.DOTELEMENTO, P.DPFVALOR, F.FONCOD, F.FONVINCULACAO, F.FONESPECIFICACAO FROM DOTACOES D "
                "JOIN DOTACOESPORFONTE P ON D.DOTREDUZIDO = P.DPFREDUZIDO "
                "JOIN FONTERECURSO F ON P.DPFCODFONTE = F.FONCOD "
                "JOIN NATUREZADESPESA N ON N.NATCOD = P.DPFELEMENTO WHERE D.DOTVALOR > 0"),
            {}};
    };
    d.registro = [this](ExecucaoRegistroSim &e, const platform::Query &q, int posicao) -> std::optional<ColunasSim> {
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
            achadoContado(QStringLiteral("204"), QStringLiteral("204"), QStringLiteral("0"), e.linhas(),
                          QStringLiteral("Elemento - Já gravado para esta unidade"),
                          c("DOTNUMIDENT") + u'-' + elemento, reduzido);
            return std::nullopt;
        }
        if (!unidadeNoHistorico(orgao, unidade))
            achadoContado(QStringLiteral("204"), QStringLiteral("103"), QStringLiteral("5"), e.linhas(),
                          QStringLiteral("Elemento - Não localizado na tabela de Unidades"), orgao + unidade, elemento);
        if (valor.isZero()) {
            erro(QStringLiteral("Despesa"), QStringLiteral("Despesa por Fonte"), QString(), 100 + posicao,
                 QStringLiteral("Registro com valor ZERO"), QStringLiteral("0,00"), reduzido);
            ++m_achados;
        }
        LinhaRegistroSim linha = e.arquivo().novaLinha();
        linha.bruto(exercicio());
        for (const char *coluna : {"DOTCODORGAO", "DOTCODUNIDADE", "DOTCODFUNCAO", "DOTCODSUBFUNCAO", "DOTCODPROGRAMA",
                                   "DOTCODTIPO", "DOTCODPROJETO", "DOTCODSUBPROJETO", "DOTELEMENTO"})
            linha.texto(c(coluna));
        linha.texto(grupo).texto(especifica).bruto(ValorCentavosOrcamentoSim(valor));
        e.arquivo().adiciona(linha);
        return colunasOrcamento(m_ctx, QStringLiteral("EP"), QStringLiteral("204"),
                                {{QStringLiteral("EP_CODIGO_ORGAO"), orgao},
                                 {QStringLiteral("EP_CODIGO_UNIDADE"), unidade},
                                 {QStringLiteral("EP_CODIGO_FUNCAO"), c("DOTCODFUNCAO")},
                                 {QStringLiteral("EP_CODIGO_SUBFUNCAO"), c("DOTCODSUBFUNCAO")},
                                 {QStringLiteral("EP_CODIGO_PROGRAMA"), c("DOTCODPROGRAMA")},
                                 {QStringLiteral("EP_CODIGO_PA"), c("DOTCODTIPO")},
                                 {QStringLiteral("EP_NUMERO_PA"), c("DOTCODPROJETO")},
                                 {QStringLiteral("EP_NUMERO_SUBPA"), c("DOTCODSUBPROJETO")},
                                 {QStringLiteral("EP_ELEMENTO"), elemento},
                                 {QStringLiteral("EP_GRUPO_FONTE"), grupo},
                                 {QStringLiteral("EP_ESPECIFICA_FONTE"), especifica},
                                 {QStringLiteral("EP_VALOR"), dinheiro(valor)}});
    };
    ExecutaRegistroSim(d, m_ctx, m_db);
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
