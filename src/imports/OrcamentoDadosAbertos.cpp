/*
 * Rebuilds one year's budget from seven CSV resources of the court's service and then runs the
 * history steps. ExecutaRreoTribunal leads: it checks the competence, downloads the files, asks
 * for confirmation, empties the tables and hands the files to Reconstrucao. For each line
 * Reconstrucao stores a history row through the run and builds registry rows from the texts as
 * read. Refused registry rows come back through a callback to recusa, which describes them with
 * the values kept in m_atual. Findings are cleared when the run starts and decide at its end
 * between the report and the success message.
 */
#include "OrcamentoDadosAbertos.h"

#include "HistoricoDadosAbertos.h"
#include "LinhasOrcamentoSim.h"

#include "platform/AnsiText.h"
#include "platform/ClienteWeb.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "sim/core/SimArquivos.h"
#include "sim/tools/DadosAbertosTribunal.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUrl>
#include <optional>

namespace {

QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

using U = UsoCampoTribunal;

// The second column name stays empty, so a field of use Rubrica keeps its first 12 characters here
// and the remaining ones go to no column (see converteCampo).
CampoTribunal c(const char *coluna, U uso = U::Texto)
{
    return {s(coluna), uso, QString()};
}

// QStringLiteral("") is empty but not null, which a default-made QString would be.
QVariant vazio()
{
    return QStringLiteral("");
}

// Fills what the download kinds need; the step label, the message for an empty file and the line
// filter keep the defaults of ArquivoTribunal.
ArquivoTribunal arquivo(const char *nome, const char *titulo, const char *definicao, const char *tabela,
                        std::vector<CampoTribunal> campos, std::vector<std::pair<QString, QVariant>> constantes,
                        const char *competencia)
{
    ArquivoTribunal a;
    a.arquivo = s(nome);
    a.titulo = s(titulo);
    a.definicao = s(definicao);
    a.tabela = s(tabela);
    a.campos = std::move(campos);
    a.constantes = std::move(constantes);
    a.colunaCompetencia = s(competencia);
    return a;
}

} // namespace

// Keys go in as they are, so they must already be fit for a URL; the values alone are encoded. The
// pairs codigo_municipio, 012 and exercicio_orcamento, 202400 give
// codigo_municipio=012&exercicio_orcamento=202400. No pairs give an empty text.
QString ConsultaTribunal(const std::vector<std::pair<QString, QString>> &chaves)
{
    QStringList partes;
    for (const auto &[chave, valor] : chaves)
        partes << chave + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(valor));
    return partes.join(u'&');
}

// Works on bytes from end to end, so the character encoding of the body reaches the file
// unchanged. The whole output is put together in memory before the file is written.
void BaixaRecursoTribunal(platform::ClienteWeb &cliente, const QString &host, const QString &recurso,
                          const QString &consulta, const QString &caminho, bool semCabecalho)
{
    const QUrl endereco = EnderecoDadosAbertosTribunal(host, recurso, consulta);
    const platform::RespostaWeb resposta = cliente.get(endereco);
    // Has to come before the body is used: the text of an error page would otherwise be split and
    // saved as if it were data.
    resposta.exigeSucesso();
    // The body's lines, at CR, LF or CR LF; a last line without its end counts.
    std::vector<QByteArray> linhas;
    const QByteArray &corpo = resposta.corpo;
    qsizetype inicio = 0;
    // For a body "a", CR, LF, "b" the CR at 1 closes "a", the LF at 2 is skipped, inicio becomes 3
    // and "b" is picked up after the loop. Two line ends in a row give an empty line, which is
    // kept.
    for (qsizetype i = 0; i < corpo.size(); ++i) {
        if (corpo[i] != '\r' && corpo[i] != '\n')
            continue;
        linhas.push_back(corpo.mid(inicio, i - inicio));
        // CR LF is one line end; without this step each such pair would add an empty line.
        if (corpo[i] == '\r' && i + 1 < corpo.size() && corpo[i + 1] == '\n')
            ++i;
        inicio = i + 1;
    }
    // When the body ends with a line end, inicio equals its size and no empty last line is added.
    if (inicio < corpo.size())
        linhas.push_back(corpo.mid(inicio));
    QByteArray saida;
    // With semCabecalho and an empty body the index starts at 1, past the zero lines, and an empty
    // file is written.
    for (std::size_t i = semCabecalho ? 1 : 0; i < linhas.size(); ++i)
        saida += linhas[i] + "\r\n";
    platform::writeWholeFile(caminho, saida);
}

// The download and the rebuild both ask here for the folder, so they cannot disagree about where
// the files lie.
QString PastaDadosAbertosTribunal()
{
    return platform::mapFixedPath(s("C:\\QUARVO\\"));
}

// An absent, empty, non-numeric, zero or negative setting gives 60: " 90 " is trimmed and gives
// 90, while "1,5" fails the conversion and gives 60.
int TempoLimiteDadosAbertosTribunal()
{
    const platform::IniFile ini(platform::settingsFilePath());
    bool ok = false;
    const int segundos = ini.value(SecaoDadosAbertosTribunal, s("TempoLimiteDadosAbertos")).trimmed().toInt(&ok);
    return ok && segundos > 0 ? segundos : 60;
}

// Each file name must be the same as in ArquivosDadosAbertosTribunal, because the rebuild finds
// the saved file by it. The two orders may differ, since every download is finished before the
// first file is imported.
const std::vector<RecursoDadosAbertosTribunal> &RecursosDadosAbertosTribunal()
{
    static const std::vector<RecursoDadosAbertosTribunal> recursos{
        {s("/sim/1_0/orgaos.csv"), s("or.csv")},
        {s("/sim/1_0/unidades_orcamentarias.csv"), s("uo.csv")},
        {s("/sim/1_0/orcamento_receita.csv"), s("re.csv")},
        {s("/sim/1_0/despesa_elemento_projeto.csv"), s("ep.csv")},
        {s("/sim/1_0/despesa_categoria_economica.csv"), s("de.csv")},
        {s("/sim/1_0/programas.csv"), s("pg.csv")},
        {s("/sim/1_0/despesa_projeto_atividade.csv"), s("pa.csv")},
    };
    return recursos;
}

// Fields and columns are paired by position, not by the C numbers: uo.csv starts at C2, and that
// first field feeds UO_CODIGO_MUNICIPIO. A field added to a definition therefore needs its entry
// at the same place in the column list, with an empty name when nothing is to be stored. The lines
// carry no document type, so the constants supply it.
const std::vector<ArquivoTribunal> &ArquivosDadosAbertosTribunal()
{
    // The order is the order of import. Organs come before units, and expense natures and projects
    // before the appropriations, whose registry rows refer to them.
    static const std::vector<ArquivoTribunal> arquivos{
        arquivo("or.csv", "Importando Órgãos  OR-103", "C1:$3;C2:$6;C3:$2;C4:$2;C5:$80;C6:$14", "SIM_OR103",
                {c("OR_CODIGO_MUNICIPIO"), c("OR_EXERCICIO"), c("OR_CODIGO_ORGAO"), c("OR_TIPO_UNIDADE"),
                 c("OR_NOME"), c("OR_CNPJ")},
                {{s("OR_TIPO_DOCUMENTO"), s("103")},
                 {s("OR_ENDERECO"), vazio()},
                 {s("OR_CEP"), vazio()},
                 {s("OR_FONE"), vazio()},
                 {s("OR_FAX"), vazio()},
                 {s("OR_EMAIL"), vazio()}},
                "OR_COMPETENCIA"),
        arquivo("uo.csv", "Importando Unidade Orçamentárias", "C2:$3;C3:$6;C4:$2;C5:$4;C6:$2;C7;C8:$1", "SIM_UO104",
                {c("UO_CODIGO_MUNICIPIO"), c("UO_EXERCICIO"), c("UO_CODIGO_ORGAO"), c("UO_CODIGO_UNIDADE", U::Dois),
                 c("UO_TIPO_UNIDADE"), c("UO_NOME"), c("UO_TIPO_ADM")},
                {{s("UO_TIPO_DOCUMENTO"), s("104")}}, "UO_COMPETENCIA"),
        arquivo("re.csv", "Importando Orçamento Receita", "C1:$3;C2:$6;C3:$2;C4:$4;C5:$15;C6:$120;C7:$20;CGF:$1;CEF:$2",
                "SIM_RE201",
                {c("RE_CODIGO_MUNICIPIO"), c("RE_EXERCICIO"), c("RE_CODIGO_ORGAO"), c("RE_CODIGO_UNIDADE", U::Dois),
                 c("RE_CODIGO_RUBRICA", U::Rubrica), c("RE_DESCRICAO"), c("RE_PREVISAO", U::Valor),
                 c("RE_GRUPO_FONTE"), c("RE_ESPECIFICA_FONTE", U::Dois)},
                {{s("RE_TIPO_DOCUMENTO"), s("201")}}, "RE_COMPETENCIA"),
        arquivo("de.csv", "Importando Despesa  DE-202", "C2:$3;C3:$6;C4:$2;C5:$2;C6:$8;C7:$120;C8:$20", "SIM_DE202",
                {c("DE_CODIGO_MUNICIPIO"), c("DE_EXERCICIO", U::Inteiro), c("DE_CODIGO_ORGAO"),
                 c("DE_CODIGO_UNIDADE", U::Dois), c("DE_CLASSIFICACAO"), c("DE_ELEMENTO"), c("DE_FIXADO", U::Valor)},
                {{s("DE_TIPO_DOCUMENTO"), s("202")}}, "DE_COMPETENCIA"),
        arquivo("pg.csv", "Importando Despesa  PG-205", "C2:$3;C3:$6;C4:$4;C5:$120", "SIM_PG205",
                {c("PG_CODIGO_MUNICIPIO"), c("PG_EXERCICIO", U::Inteiro), c("PG_CODIGO"), c("PG_NOME")},
                {{s("PG_TIPO_DOCUMENTO"), s("205")}}, "PG_COMPETENCIA"),
        arquivo("pa.csv", "importa Orçamento despesa PA",
                "C2:$3;C3:$6;C4:$2;C5:$2;C6:$2;C7:$3;C8:$4;C9:$1;C10:$3;C11:$4;C12:$1;C13:$120;C14:$255;C15:$20;C16:$6",
                "SIM_PA203",
                {c("PA_CODIGO_MUNICIPIO"), c("PA_EXERCICIO"), c("PA_CODIGO_ORGAO"), c("PA_CODIGO_UNIDADE", U::Dois),
                 c("PA_CODIGO_FUNCAO"), c("PA_CODIGO_SUBFUNCAO"), c("PA_CODIGO_PROGRAMA"), c("PA_CODIGO_PA"),
                 c("PA_NUMERO_PA"), c("PA_NUMERO_SUBPA"), c("PA_CODIGO_TIPO_ORCAMENTO"), c("PA_NOME_PA"),
                 c("PA_DESCRICAO_PA"), c("PA_VALOR", U::Valor), c("")},
                {{s("PA_TIPO_DOCUMENTO"), s("203")}}, "PA_COMPETENCIA"),
        arquivo("ep.csv", "Importando Despesa  EP-204",
                "C2:$3;C3:$6;C4:$2;C5:$2;C6:$2;C7:$3;C8:$4;C9:$1;C10:$3;C11:$4;C12:$8;C13:$17;C14:$20;CGF:$1;CEF:$2",
                "SIM_EP2004",
                {c("EP_CODIGO_MUNICIPIO"), c("EP_EXERCICIO"), c("EP_CODIGO_ORGAO"), c("EP_CODIGO_UNIDADE", U::Dois),
                 c("EP_CODIGO_FUNCAO"), c("EP_CODIGO_SUBFUNCAO"), c("EP_CODIGO_PROGRAMA"), c("EP_CODIGO_PA"),
                 c("EP_NUMERO_PA"), c("EP_NUMERO_SUBPA"), c("EP_ELEMENTO"), c(""), c("EP_VALOR", U::Valor),
                 c("EP_GRUPO_FONTE"), c("EP_ESPECIFICA_FONTE", U::Dois)},
                {{s("EP_TIPO_DOCUMENTO"), s("204")}, {s("TPENVIO"), s("T")}}, "EP_COMPETENCIA"),
    };
    return arquivos;
}

namespace {

// The guards of the open-data registry rows; the findings come from the
// refusals themselves (see Reconstrucao::recusa).
const std::vector<GuardaOrcamentoSim> &GuardasDadosAbertos()
{
    using A = AcaoGuardaSim;
    // Static because the model of the registry rows takes its address, so it has to outlive each
    // rebuild.
    static const std::vector<GuardaOrcamentoSim> guardas{
        {s("ORGAO"), A::Ignora, {}},
        {s("UNIDADEORCAMENTARIA"), A::Ignora, {}},
        {s("NATUREZADESPESA"), A::Para, {}},
        {s("ORCAMENTORECEITA"), A::Ignora, {}},
        {s("ORCAMENTORECEITA+"), A::Ignora, {}},
        {s("PREVISAOFONTERECEITA"), A::Ignora, {}},
        {s("PROGRAMAS"),
         A::Mensagem,
         {{s("FK_PROGRAMAS_2"), s("Subfunção não cadastrada "), s("subfuncao")},
          {s("FK_PROGRAMAS_1"), s("Função não cadastrada "), s("funcao")}}},
        {s("PROJETOSATIVIDADES"),
         A::Mensagem,
         {{s("PRIMARY"), s("Registro j´gravado "), s("ident"), true},
          {s("FK_PROJETOSATIVIDADES_3"), s("Subfunção não cadastrada "), s("subfuncao")},
          {s("FK_PROJETOSATIVIDADES_1"), s("Função não cadastrada "), s("funcao")},
          {s("FK_PROJETOSATIVIDADES_2"), s("Unidade "), s("unidade")},
          {s("FK_PROJETOSATIVIDADES_4"), s("Programa "), s("programa")}}},
        {s("DOTACOES"), A::Ignora, {}},
        {s("DOTACOES+"), A::Para, {}},
        {s("DOTACOESPORFONTE"), A::Ignora, {}},
    };
    return guardas;
}

// The whole trimmed text must be a number: " 12 " gives 12, while "12a" and an empty text throw.
// The message quotes the text untrimmed.
qint64 inteiro(const QString &texto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return v;
}

// What the source cache keeps of a FONTERECURSO row.
struct Fonte {
    QString codigo, nome;
};

// The budget rebuild from the seven saved files.
class Reconstrucao {
public:
    // The recusado callback holds this object's address, so a Reconstrucao must stay where it was
    // built and not be copied or moved. The label callbacks hold ctx by reference and do nothing
    // when the window gave no mostraArquivo. The nature insert is prepared once and bound again
    // for each new nature.
    Reconstrucao(ContextoRreoTribunal &ctx, platform::Database &db, ImportacaoSim &run)
        : m_ctx(ctx), m_db(db), m_run(run), m_linhas(db, modelo(ctx)),
          m_natureza(db, s("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATTIPO, NATNIVEL, NATLOCALIZACAO, NATUSO) "
                           "VALUES (:COD, :NOME, 1, 7, '.', '.')"))
    {
        m_linhas.mensagem = [](const QString &texto) { MensagemImportacaoSim(texto); };
        m_linhas.processaEventos = ctx.janela.processaEventos;
        m_linhas.recusado = [this](const QString &instrucao, const QString &mensagem) { recusa(instrucao, mensagem); };
        const auto rotulo = [&ctx](const QString &texto) {
            if (ctx.janela.mostraArquivo)
                ctx.janela.mostraArquivo(texto, QString());
        };
        m_linhas.dotacaoCriada = [rotulo] { rotulo(s("Importando Despesa  EP-204")); };
        m_linhas.antesDaFonte = [rotulo] { rotulo(s("Importando Dotações por fonte")); };
    }

    // Imports the kinds in their listed order inside the run of the caller, which confirms it
    // later. Each file is read when its turn comes, so a file that fails its checks stops the
    // rebuild after earlier files have been inserted but before anything is confirmed.
    void executa()
    {
        for (const ArquivoTribunal &a : ArquivosDadosAbertosTribunal()) {
            if (m_ctx.passo)
                m_ctx.passo(a.titulo);
            const TipoImportacaoSim tipo = TipoTribunal(a);
            const platform::CsvFile f = LeArquivoTribunal(PastaDadosAbertosTribunal(), a.arquivo);
            m_run.importaArquivo(f, tipo, false, [&](RegistroImportacaoSim &r) {
                // The texts are copied before the conversion, which overwrites fields in the
                // record: a rubric is cut to 12 characters and a value becomes a Currency. linha
                // works from the originals.
                QStringList lidos;
                for (int n = 1; n <= int(tipo.campos.size()); ++n)
                    lidos << r.texto(n);
                ConverteLinhaTribunal(r, a);
                m_run.insere(r);   // a refused history row is left out
                // Runs whatever insere answered, so a line refused by the history table still
                // builds its registry rows.
                linha(a.tabela, lidos);
            });
        }
    }

private:
    // Static because it runs in the constructor's initializer list, before the members it feeds
    // exist.
    static ModeloLinhasOrcamentoSim modelo(const ContextoRreoTribunal &ctx)
    {
        ModeloLinhasOrcamentoSim m;
        m.guardas = &GuardasDadosAbertos();
        const int exercicio = ctx.exercicio.toInt();
        // An empty or non-numeric exercise converts to 0, and the year then comes from the
        // competence: "032024" gives 2024 and an opening on 1 January 2024.
        m.abertura = QDate(exercicio > 0 ? exercicio : ctx.janela.competencia.mid(2, 4).toInt(), 1, 1);
        m.tabelasAbertura = {s("UNIDADEORCAMENTARIA"), s("ORCAMENTORECEITA"), s("DOTACOES")};
        m.receitaPorNatureza = true;
        m.tipoInteiroExigido = true;
        return m;
    }

    // The findings of the rebuild are recorded here, all as OcorrenciaErro. o1 and o2 are the
    // values that identify the line, sometimes the same one twice.
    void achado(const char *tabela, const char *relacao, const char *campo, const QString &erro, const QString &o1,
                const QString &o2)
    {
        InsereErroSim(m_db, OcorrenciaErro, s(tabela), s(relacao), s(campo), erro, o1, o2, 0);
    }

    // Finds a source by group and the first two characters of the specification: group "1" with
    // "00123" looks up "1|00". The table is read at the first call and kept for the rest of the
    // rebuild. No match gives nullopt, and the callers record a finding and go on with an empty
    // code.
    std::optional<Fonte> fonte(const QString &grupo, const QString &especificacao)
    {
        if (!m_fontes) {
            m_fontes.emplace();
            platform::Query q = m_db.query(s("SELECT FONVINCULACAO, FONESPECIFICACAO, FONCOD, FONNOME FROM FONTERECURSO "
                                             "ORDER BY FONCOD"));
            q.exec();
            while (q.next()) {
                const QString chave = q.value(0).toString() + u'|' + q.value(1).toString();
                // QHash::insert would replace an earlier entry; with the rows ordered by FONCOD,
                // this test lets the lowest code win when several share a key.
                if (!m_fontes->contains(chave))
                    m_fontes->insert(chave, {q.value(2).toString(), q.value(3).toString()});
            }
        }
        const auto f = m_fontes->constFind(grupo + u'|' + especificacao.left(2));
        if (f == m_fontes->cend())
            return std::nullopt;
        return *f;
    }

    // A detail nature made from a relative of the same first 6 characters.
    void natureza(const QString &codigo, const QString &nome)
    {
        // The existing codes and their prefixes are read once. NATUREZARECEITA is not among the
        // tables emptied before the rebuild, so relatives of a new code can be found there.
        if (!m_naturezas) {
            m_naturezas.emplace();
            platform::Query q = m_db.query(s("SELECT NATCOD FROM NATUREZARECEITA"));
            q.exec();
            while (q.next()) {
                const QString n = q.value(0).toString();
                m_naturezas->insert(n);
                m_prefixos.insert(n.left(6));
            }
        }
        // A known code needs nothing. One without a relative is not created either; the revenue
        // row is then left to the foreign key, whose refusal recusa turns into a finding.
        if (m_naturezas->contains(codigo) || !m_prefixos.contains(codigo.left(6)))
            return;
        m_natureza.bind({{s("COD"), codigo}, {s("NOME"), nome}});
        try {
            m_natureza.exec();
            // Noted after the insert has succeeded, so a later line with the same code tries again
            // if this one failed. The prefix needs no update, as it had to be known already.
            m_naturezas->insert(codigo);
        } catch (const DatabaseError &) {
            MensagemImportacaoSim(s("ok"));
        }
    }

    // Called while linha is still at work on a line, so m_atual describes the refused row. The
    // cause is read from constraint names inside the database message; combinations that match no
    // branch leave no finding.
    void recusa(const QString &instrucao, const QString &m)
    {
        // A foreign-key refusal of PREVISAOFONTERECEITA or DOTACOESPORFONTE adds nothing here:
        // when the source was not found, linha has already recorded that.
        if (instrucao == QLatin1String("ORCAMENTORECEITA") && m.contains(QLatin1String("FOREIGN KEY")))
            achado("Receita", "Natureza", "Natureza da Receita",
                   s("Natureza da Receita não localizada na tabela de Natureza"), m_atual.natureza, m_atual.natureza);
        else if (instrucao == QLatin1String("PREVISAOFONTERECEITA") && !m.contains(QLatin1String("FOREIGN KEY"))) {
            // A duplicate is identified by nature and source code together, since one nature may
            // have several sources.
            if (m.contains(QLatin1String("PRIMARY")))
                achado("Receita", "Fonte", "", s("Registro já Existe no Banco"),
                       m_atual.natureza + u'-' + m_atual.codigoFonte, m_atual.natureza);
            else
                achado("Receita", "Fonte", "Fonte de Recurso", m, m_atual.natureza, m_atual.natureza);
        } else if (instrucao == QLatin1String("DOTACOES") && m.contains(QLatin1String("FK_DOTACOES_2")))
            achado("Dotações", "Natureza", "Natureza", s("Natureza da despesa não localizada na tabela de Naturezas"),
                   m_atual.elemento, m_atual.elemento);
        else if (instrucao == QLatin1String("DOTACOESPORFONTE") && !m.contains(QLatin1String("FOREIGN KEY"))
                 && !m.contains(QLatin1String("PRIMARY")))
            achado("Dotação", "Fonte", "Fonte de Recurso", m, m_atual.grupoFonte, m_atual.projeto);
    }

    // Chooses by history table and turns the texts as read into registry rows. SIM_PG205 has no
    // branch: programs are made from the project lines, which carry the function and subfunction
    // as well.
    void linha(const QString &tabela, const QStringList &campos)
    {
        // Field numbers start at 1; a number past the end gives an empty text, not an error.
        const auto f = [&campos](int n) { return campos.value(n - 1); };
        const QString arrecadadora = m_ctx.janela.unidadeArrecadadora;
        if (tabela == QLatin1String("SIM_OR103")) {
            // The court publishes no address: empty texts.
            const QString vazio = QStringLiteral("");
            m_linhas.orgao({f(3), f(5), f(4), f(6), vazio, vazio, vazio, vazio, vazio});
        } else if (tabela == QLatin1String("SIM_UO104")) {
            m_linhas.unidade({f(3), f(4).left(2), f(5), f(6), f(7)});
        } else if (tabela == QLatin1String("SIM_RE201")) {
            // Serves as the code of the revenue row. It advances for each revenue line, even one
            // refused afterwards, so the codes may have gaps.
            ++m_numeroReceita;
            const QString nat = f(5).left(12);
            natureza(nat, f(6).left(120));
            const bool aa = f(3) == QLatin1String("AA");
            const std::optional<Fonte> achada = fonte(f(8), f(9));
            // Must be set before m_linhas.receita, because a refusal inside that call reads it.
            m_atual = {nat, f(8) + u'-' + f(9), achada ? achada->codigo : QStringLiteral(""), QString(), QString()};
            if (!achada)
                achado("Receita", "Fonte", "Fonte de Recurso",
                       s("Grupo e especificação de fonte não localizados na tabela de Fontes"), m_atual.grupoFonte, nat);
            ReceitaSim r;
            // Revenue under organ "AA" is booked on the collecting unit: "0201" gives organ "02",
            // unit "01" and key "0201". An ordinary line with organ "02" and unit "0100" gives the
            // same three values through the cuts to two characters.
            r.natureza = nat;
            r.nome = f(6).left(120);
            r.orgao = aa ? arrecadadora.left(2) : f(3);
            r.unidade = aa ? arrecadadora.mid(2, 2) : f(4).left(2);
            r.orgaoUnidade = aa ? arrecadadora : f(3).left(2) + f(4).left(2);
            r.abreviacao = f(6).left(30);
            r.fonte = m_atual.codigoFonte;
            r.descricaoFonte = achada ? achada->nome : QStringLiteral("");
            // The same text has already passed this conversion in ConverteLinhaTribunal, so it
            // does not throw here.
            r.previsao = ValorTribunal(f(7));
            r.codigo = m_numeroReceita;
            m_linhas.receita(r);
        } else if (tabela == QLatin1String("SIM_DE202")) {
            m_linhas.naturezaDespesa(f(5), f(6));
        } else if (tabela == QLatin1String("SIM_PA203")) {
            // Called for its check alone: a project code that is not a number stops the import
            // before the program or project is written.
            inteiro(f(8));
            // The program goes first because the project refers to it; the other way round
            // FK_PROJETOSATIVIDADES_4 could refuse the project.
            m_linhas.programa(f(7), f(5), f(6), f(11));
            m_linhas.projeto({f(3), f(4).left(2), f(5), f(6), f(7), f(8), f(9), f(10), f(12), f(11)});
        } else if (tabela == QLatin1String("SIM_EP2004")) {
            // C9 is checked where the row creates an appropriation.
            const QString projeto = f(5) + f(6) + f(7) + f(8) + f(9) + f(10);
            const std::optional<Fonte> achada = fonte(f(14), f(15));
            // projeto joins function, subfunction, program and the three project parts: 04, 122,
            // 0001, 2, 001 and 0000 give 04122000120010000. The element follows after a hyphen, so
            // a finding names one appropriation.
            m_atual = {QString(), f(14) + u'-' + f(15), achada ? achada->codigo : QStringLiteral(""),
                       projeto + u'-' + f(11), f(11)};
            if (!achada)
                achado("Dotação", "Fonte", "Fonte de Recurso",
                       s("Grupo e especificação de fonte não localizados na tabela de Fontes"), m_atual.grupoFonte,
                       m_atual.projeto);
            DotacaoSim d{f(3), f(4).left(2), f(5), f(6), f(7), f(8), f(9), f(10), f(11), m_atual.codigoFonte,
                         ValorTribunal(f(13)), achada ? achada->nome.left(50) : QStringLiteral("")};
            m_linhas.dotacao(d);
        }
    }

    // The values of the line in progress that recusa needs; they are replaced at each revenue and
    // appropriation line.
    struct Atual {
        QString natureza, grupoFonte, codigoFonte, projeto, elemento;
    };

    ContextoRreoTribunal &m_ctx;
    platform::Database &m_db;
    ImportacaoSim &m_run;
    LinhasOrcamentoSim m_linhas;
    platform::Query m_natureza;
    // An empty optional means not read yet, which differs from a table that was read and had no
    // rows.
    std::optional<QHash<QString, Fonte>> m_fontes;
    std::optional<QSet<QString>> m_naturezas;
    QSet<QString> m_prefixos;
    int m_numeroReceita = 0;
    Atual m_atual;
};

} // namespace

// The reference leads to one static function object, so a replacement stays in force for later
// runs until it is put back.
PassosHistoricoTribunal &HistoricoDadosAbertosTribunal()
{
    static PassosHistoricoTribunal passos = ImportaHistoricoTribunal;
    return passos;
}

void ExecutaRreoTribunal(ContextoRreoTribunal &ctx, platform::Database &db, platform::ClienteWeb &cliente)
{
    ContextoHistoricoSim &j = ctx.janela;
    // 1.
    const QString ano = j.competencia.mid(2, 4);
    // "032024" gives "2024"; a competence without its leading zero, "32024", gives "024" and stops
    // here. The call below then refuses four characters that are not a number.
    if (ano.size() != 4)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(ano));
    inteiro(ano);
    if (j.codigoMunicipio.isEmpty())
        ParaImportacaoSim(s("Falta Informar o Código do Município para o SIM"));
    const int tipoEntidade = int(db.scalar(s("SELECT FIRST 1 ENTTIPO FROM ENTIDADE")).toLongLong());
    // 2.
    ConfiguraClienteTribunal(cliente);
    // Set after the general setup of the client, so the configured limit is the one in force; 60
    // seconds become 60000.
    cliente.tempoLimiteMs = TempoLimiteDadosAbertosTribunal() * 1000;

    // 3. The budget: fetched whole before anything changes.
    bool arquivosCompletos = false;
    if (j.inserirBanco) {
        // The service takes the exercise as year and "00": 2024 is asked for as 202400.
        std::vector<std::pair<QString, QString>> chaves{{s("codigo_municipio"), j.codigoMunicipio},
                                                        {s("exercicio_orcamento"), ano + s("00")}};
        // An entity of another type than 1 asks for its own organ alone. Its code has to be read
        // now, because ORGAO is emptied further down.
        if (tipoEntidade != 1)
            chaves.emplace_back(s("codigo_orgao"), db.scalar(s("SELECT FIRST 1 ORGCODIGO FROM ORGAO")).toString());
        const QString consulta = ConsultaTribunal(chaves);
        const QString host = HostDadosAbertosTribunal();
        if (ctx.passo)
            ctx.passo(s("Fazendo Download do Orçamento - TCM"));
        if (j.processaEventos)
            j.processaEventos();
        const QString pasta = PastaDadosAbertosTribunal();
        QDir().mkpath(pasta);
        arquivosCompletos = true;
        for (const RecursoDadosAbertosTribunal &r : RecursosDadosAbertosTribunal()) {
            const QString caminho = QDir(pasta).filePath(r.arquivo);
            BaixaRecursoTribunal(cliente, host, r.recurso, consulta, caminho, true);
            // One missing file is enough to turn this false, and then the rebuild is not started.
            arquivosCompletos = arquivosCompletos && QFileInfo(caminho).isFile();
        }
        // Asked after the downloads, so the user is not asked to give up the present data for
        // files that could not be fetched.
        ConfirmaImportacaoSim(s("Serão apagados e refeitos com os dados do Tribunal: pessoas, contas bancárias, restos "
                                "a pagar, históricos padrão, unidades gestoras, órgãos, unidades orçamentárias e o "
                                "orçamento. Confirma?"));
    }

    ContextoImportacaoSim importacao;
    // A budget belongs to the whole year, so the month is 00: 2024 gives "002024".
    importacao.competencia = s("00") + ano;
    importacao.processaEventos = j.processaEventos;
    std::optional<ImportacaoSim> execucao;
    execucao.emplace(importacao, db, QString(), 7);
    ImportacaoSim &run = *execucao;
    run.inicia();
    // Cleared with or without the registry option: findings left from an earlier run would make
    // the check at the end open the report.
    db.exec(s("DELETE FROM SIM_ERROS"));
    if (j.inserirBanco) {
        if (ctx.passo)
            ctx.passo(s("Apagando Histórico do Orçamento"));
        if (j.processaEventos)
            j.processaEventos();
        for (const char *tabela :
             {"SIM_EP2004", "SIM_PA203", "SIM_PG205", "SIM_DE202", "SIM_RE201", "SIM_UO104", "SIM_OR103"})
            db.exec(s("DELETE FROM ") + s(tabela));
        if (ctx.passo)
            ctx.passo(s("Inserindo Orçamento no Banco de Dados"));
        if (j.processaEventos)
            j.processaEventos();
        // Rows that refer to others go first: appropriations per source before appropriations,
        // projects before programs and units, units before organs. Another order could be refused
        // by the foreign keys.
        for (const char *tabela :
             {"PESSOACONTA", "CONTA", "RPEMPENHOSALDO", "RPEMPENHO", "DOTACOESPORFONTE", "DOTACOES",
              "PROJETOSATIVIDADES", "PROGRAMAS", "PREVISAOFONTERECEITA", "ORCAMENTORECEITA", "HISTORICOPADRAO", "PESSOA",
              "RPPROJETOATIVIDADE", "RPUNIDADE", "UND_ORC_ORD", "UND_ORC_UND_GES", "UNIDADEGESTORA",
              "UNIDADEORCAMENTARIA", "ORGAO"})
            db.exec(s("DELETE FROM ") + s(tabela));
        if (arquivosCompletos)
            Reconstrucao(ctx, db, run).executa();
    }
    // 4.
    HistoricoDadosAbertosTribunal()(ctx, db, cliente);
    // Comes before the findings are looked at, so findings lead to the report and do not undo the
    // import.
    run.confirma();

    // 5.
    if (db.exists(s("SELECT FIRST 1 1 FROM SIM_ERROS WHERE OCORRENCIA3 = 'Erro'"))) {
        if (j.abreRelatorio)
            j.abreRelatorio();
        // Leaves here so that neither the success message nor the closing of the window is
        // reached.
        platform::silentAbort();
    }
    MensagemImportacaoSim(s("Dados Inseridos"));
    if (ctx.fechaJanela)
        ctx.fechaJanela();
}
