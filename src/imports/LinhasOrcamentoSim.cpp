/*
 * Writes budget registry rows to the database through statements prepared once, and gives each
 * refused insert or update the reaction its guard names. A public method binds one line's values,
 * adds the opening date where the model asks for it, and passes the statement to executa, which
 * turns a database error into silence, a message, an editor line or a rethrow. Revenue rows and
 * appropriations are first looked up: a found row has its amount increased, a missing one is
 * inserted under a new key, and a row per source follows. Known codes, source names and the last
 * keys are kept in memory from their first use, so they reflect the database at that moment plus
 * this object's own accepted inserts.
 */
#include "LinhasOrcamentoSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"

namespace {

QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Keeps the digits and drops everything else: "04.122-A" gives "04122".
QString soNumeros(const QString &texto)
{
    QString r;
    for (const QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

// The source name used when neither the line nor FONTERECURSO supplies one.
const QString FonteOrdinaria = QString::fromUtf8("Recursos Próprios ou Ordinários");

// An insert with further columns, each with its value's text.
QString com(QString sql, std::initializer_list<std::pair<const char *, const char *>> mais, bool inclui = true)
{
    // With inclui false the statement stays as it was, so an optional column and its placeholder
    // are either both present or both absent.
    if (!inclui)
        return sql;
    QString colunas, valores;
    for (const auto &[coluna, valor] : mais) {
        colunas += s(", ") + s(coluna);
        valores += s(", ") + s(valor);
    }
    // The text ") VALUES (" must appear exactly so in the statement, as it marks the end of the
    // column list. The values go before the last bracket, searched for after the columns have
    // shifted the text. "INSERT INTO T (A) VALUES (:A)" with B and ":B" becomes "INSERT INTO T (A,
    // B) VALUES (:A, :B)".
    sql.insert(sql.indexOf(s(") VALUES (")), colunas);
    sql.insert(sql.lastIndexOf(u')'), valores);
    return sql;
}

// Tells whether a table's rows carry the opening date. The same test shapes the SQL and later
// decides whether :ABERTURA is bound, so the two agree. With a date and the set {DOTACOES} only
// that table is dated; with a date and an empty set each table that asks is; without a date none
// is.
bool abreTabela(const ModeloLinhasOrcamentoSim &m, const char *tabela)
{
    return m.abertura && (m.tabelasAbertura.isEmpty() || m.tabelasAbertura.contains(QString::fromLatin1(tabela)));
}

} // namespace

const std::vector<GuardaOrcamentoSim> &GuardasOrcamentoSim()
{
    using A = AcaoGuardaSim;
    // Names ending in "+" are the updates that add to a row already found; the plain names are
    // inserts. Restrictions are tried from top to bottom, so one with an empty name, which matches
    // any message, belongs last. PROGRAMAS has no such entry: an error that names neither of its
    // constraints shows no message, though recusado is still told.
    static const std::vector<GuardaOrcamentoSim> guardas{
        {s("ORGAO"), A::Ignora, {}},
        {s("UNIDADEORCAMENTARIA"), A::Ignora, {}},
        {s("NATUREZARECEITA"), A::Ignora, {}},
        {s("NATUREZADESPESA"), A::Ignora, {}},
        {s("ORCAMENTORECEITA"), A::Editor, {}},
        {s("ORCAMENTORECEITA+"), A::Mensagem, {{QString(), QString(), s("mensagem")}}},
        {s("PREVISAOFONTERECEITA"), A::Editor, {}},
        {s("PROGRAMAS"),
         A::Mensagem,
         {{s("FK_PROGRAMAS_2"), s("Subfunção não cadastrada "), s("subfuncao")},
          {s("FK_PROGRAMAS_1"), s("Função não cadastrada "), s("funcao")}}},
        {s("PROJETOSATIVIDADES"),
         A::Mensagem,
         {{s("FK_PROJETOSATIVIDADES_3"), s("Subfunção não cadastrada "), s("subfuncao")},
          {s("FK_PROJETOSATIVIDADES_1"), s("Função não cadastrada "), s("funcao")},
          {s("FK_PROJETOSATIVIDADES_2"), s("Unidade "), s("unidade")},
          {s("FK_PROJETOSATIVIDADES_4"), s("Programa "), s("programa")},
          {QString(), QString(), QString()}}},
        {s("DOTACOES"), A::Ignora, {}},
        {s("DOTACOES+"), A::Ignora, {}},
        {s("DOTACOESPORFONTE"), A::Ignora, {}},
    };
    return guardas;
}

// The run's prepared statements. The model's optional columns are fixed here, at construction, so
// each method that binds must apply the same conditions to the same model.
struct LinhasOrcamentoSim::Instrucoes {
    Instrucoes(platform::Database &db, const ModeloLinhasOrcamentoSim &m)
        : orgao(db, com(s("INSERT INTO ORGAO (ORGCODIGO, ORGNOME, ORGABREV, ORGTIPOUNIDADEADM, ORGCNPJ, ORGENDERECO, "
                          "ORGCEP, ORGFONE, ORGFAX, ORGEMAIL) VALUES (:COD, :NOME, :ABREV, :TIPO, :CNPJ, :END, :CEP, "
                          ":FONE, :FAX, :EMAIL)"),
                        {{"ORGDATAABERTURA", ":ABERTURA"}}, abreTabela(m, "ORGAO"))),
          unidade(db, com(s("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDTIPOUNIDADEADM, UNDNOME, "
                            "UNDTIPOADM, UNDUNIFICADO, UNDABREV) VALUES (:ORG, :COD, :TIPO, :NOME, :ADM, :UNIF, "
                            ":ABREV)"),
                          {{"UNDDATAABERTURA", ":ABERTURA"}}, abreTabela(m, "UNIDADEORCAMENTARIA"))),
          naturezaReceita(db, s("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME, NATTIPO, NATNIVEL, NATLOCALIZACAO, "
                                "NATUSO) VALUES (:COD, :NOME, 1, 7, '.', '.')")),
          naturezaDespesa(db, s("INSERT INTO NATUREZADESPESA (NATCOD, NATNOME, NATTIPO, NATNIVEL) VALUES (:COD, :NOME, "
                                "1, 5)")),
          procuraReceita(db, s("SELECT FIRST 1 ORCCOD FROM ORCAMENTORECEITA WHERE ORCNATUREZARECEITA = :NAT AND "
                               "ORCORGAOUNIDADE = :OU")),
          receita(db, com(s("INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCPREVISAO, ORCTIPORECEITA, ORCNATUREZARECEITA, "
                            "ORCNOME, ORCORGAO, ORCUNIDADE, ORCORGAOUNIDADE, ORCABREVIACAO) VALUES (:COD, :PREV, 1, "
                            ":NAT, :NOME, :ORG, :UND, :OU, :ABREV)"),
                          {{"ORCDATABERTURA", ":ABERTURA"}}, abreTabela(m, "ORCAMENTORECEITA"))),
          procuraReceitaNatureza(db, s("SELECT FIRST 1 ORCCOD FROM ORCAMENTORECEITA WHERE ORCNATUREZARECEITA = "
                                       ":NAT")),
          somaReceita(db, s("UPDATE ORCAMENTORECEITA SET ORCPREVISAO = COALESCE(ORCPREVISAO, 0) + :PREV WHERE ORCCOD = "
                            ":COD")),
          previsao(db, com(com(s("INSERT INTO PREVISAOFONTERECEITA (PRENATUREZARECEITA, PRETIPOORCAMENTO, "
                                 "PREFONTERECURSO, PREORGAO, PREUNIDADE, PREORGAUNIDADE, PREVALOR, PREDESCFONTE, "
                                 "PREORCAMENTORECEITA) VALUES (:NAT, 1, :FONTE, :ORG, :UND, :OU, :VALOR, :DESC, :COD)"),
                               {{"PREFONTECOMPLEMENTO", ":COMPL"}}),
                           {{"PREDATA", ":ABERTURA"}}, abreTabela(m, "PREVISAOFONTERECEITA"))),
          programa(db, s("INSERT INTO PROGRAMAS (PROCODIGO, PRONOME, PROCODFUNCAO, PROCODSUBFUNCAO, PROTIPOOPRCAMENTO) "
                         "VALUES (:COD, :NOME, :FUN, :SUB, :TIPO)")),
          nomePrograma(db, s("SELECT FIRST 1 PG_NOME FROM SIM_PG205 WHERE PG_CODIGO = :COD")),
          projeto(db, com(s("INSERT INTO PROJETOSATIVIDADES (PRJORGAO, PRJUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, "
                            "PRJPROGRAMA, PRJTIPO, PRJCODIGO, PRJSUBCODIGO, PRJNOME, PRJABREV, PRJTIPOORCAMENTO, "
                            "PRJNUMERO, PRJORGAOUNIDADE, PRJNUMIDENT) VALUES (:ORG, :UND, :FUN, :SUB, :PROG, :TIPO, "
                            ":COD, :SUBCOD, :NOME, :ABREV, :TORC, :NUM, :OU, :IDENT)"),
                          {{"PRJDATAABERTURA", ":ABERTURA"}}, abreTabela(m, "PROJETOSATIVIDADES"))),
          procuraDotacao(db, s("SELECT FIRST 1 DOTREDUZIDO FROM DOTACOES WHERE DOTNUMEROPROJETO = :NUM AND DOTELEMENTO "
                               "= :ELE AND DOTCODORGAO = :ORG AND DOTCODUNIDADE = :UND")),
          dotacao(db, com(com(s("INSERT INTO DOTACOES (DOTNUMEROPROJETO, DOTELEMENTO, DOTCODORGAO, DOTCODUNIDADE, "
                                "DOTCODFUNCAO, DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, "
                                "DOTCODSUBPROJETO, DOTVALOR, DOTTIPOCREDITO, DOTREDUZIDO, DOTNUMIDENT, "
                                "DOTTIPOORCAMENTO) VALUES (:NUM, :ELE, :ORG, :UND, :FUN, :SUB, :PROG, :TIPO, :PRJ, "
                                ":SUBPRJ, :VALOR, 1, :RED, :IDENT, 1)"),
                              {{"DOTBLOQUEADA", "2"}}, m.dotacaoBloqueada),
                          {{"DOTDATAABERTURA", ":ABERTURA"}}, abreTabela(m, "DOTACOES"))),
          somaDotacao(db, s("UPDATE DOTACOES SET DOTVALOR = COALESCE(DOTVALOR, 0) + :VALOR WHERE DOTREDUZIDO = :RED")),
          dotacaoFonte(db, com(s("INSERT INTO DOTACOESPORFONTE (DPFNUMEROPROJETO, DPFELEMENTO, DPFCODFONTE, "
                                 "DPFVALOR, DPFFONTE, DPFREDUZIDO, DPFNUMIDENT) VALUES (:NUM, :ELE, :FONTE, :VALOR, "
                                 ":DESC, :RED, :IDENT)"),
                               {{"DPFDATA", ":ABERTURA"}}, abreTabela(m, "DOTACOESPORFONTE")))
    {
    }
    // Members are initialised in this order, whatever the order of the constructor's list; keep
    // the two alike when adding a statement.
    platform::Query orgao, unidade, naturezaReceita, naturezaDespesa, procuraReceita, receita, procuraReceitaNatureza,
        somaReceita, previsao, programa, nomePrograma, projeto, procuraDotacao, dotacao, somaDotacao, dotacaoFonte;
};

// The model is copied, but its guardas pointer is copied only as a pointer: a table passed there
// must outlive this object, as must the database.
LinhasOrcamentoSim::LinhasOrcamentoSim(platform::Database &db, const ModeloLinhasOrcamentoSim &modelo)
    : m_db(db), m_modelo(modelo), m_q(std::make_unique<Instrucoes>(db, modelo))
{
}

LinhasOrcamentoSim::~LinhasOrcamentoSim() = default;

bool LinhasOrcamentoSim::abre(const char *tabela) const
{
    return abreTabela(m_modelo, tabela);
}

// Returns nothing on success and the database's message on refusal, so a caller's !executa(...)
// means the row was written. Only DatabaseError is caught. A statement name without a guard shows
// nothing, but it still reaches recusado and returns the message.
std::optional<QString> LinhasOrcamentoSim::executa(platform::Query &q, const QString &instrucao,
                                                   const QHash<QString, QString> &codigos, const QString &prefixoEditor)
{
    try {
        q.exec();
        return std::nullopt;
    } catch (const DatabaseError &e) {
        const QString m = e.message();
        // The model's own table replaces the default one entirely; the two are not merged.
        for (const GuardaOrcamentoSim &g : m_modelo.guardas ? *m_modelo.guardas : GuardasOrcamentoSim()) {
            if (g.instrucao != instrucao)
                continue;
            // Rethrows the same error, leaving before recusado is called and before the caller
            // updates its remembered codes or keys.
            if (g.acao == AcaoGuardaSim::Para)
                throw;
            if (g.acao == AcaoGuardaSim::Editor) {
                if (linhaEditor)
                    linhaEditor(prefixoEditor + s(" - ") + m);
                // Set even when no linhaEditor is attached, so the run can still tell that a line
                // failed.
                marcaErro = true;
            } else if (g.acao == AcaoGuardaSim::Mensagem) {
                // The first constraint the message names; an empty name
                // matches any message (the database's own, or with "-" and
                // the row's code when the guard names a code).
                for (const GuardaOrcamentoSim::Restricao &r : g.restricoes) {
                    // The constraint is recognised by its name inside the database's message. For
                    // a message with FK_PROGRAMAS_2 and the code "122" under "subfuncao", the text
                    // becomes "Subfunção não cadastrada 122".
                    if (!r.nome.isEmpty() && !m.contains(r.nome))
                        continue;
                    QString texto;
                    if (!r.nome.isEmpty())
                        texto = r.texto + codigos.value(r.codigo);
                    else if (r.codigo == QLatin1String("mensagem"))
                        texto = m;
                    else
                        texto = m + u'-' + codigos.value(QString());
                    if (mensagem)
                        mensagem(texto);
                    // One text per refusal is the rule; only a restriction with segue set lets the
                    // search go on to the next match.
                    if (!r.segue)
                        break;
                }
            }
            // The first guard with the statement's name decides; a later one with the same name is
            // not reached.
            break;
        }
        if (recusado)
            recusado(instrucao, m);
        return m;
    }
}

namespace {
// Characters of a text; an empty text stays a text, only a null one is null.
QString parte(const QString &texto, int inicio, int quantos)
{
    // A null text stays null and an empty one stays empty, so the bound value keeps that
    // difference. mid alone would not: it gives null when the start lies beyond the text, as with
    // "" and start 1.
    if (texto.isNull())
        return {};
    const QString r = texto.mid(inicio, quantos);
    return r.isNull() ? QStringLiteral("") : r;
}
} // namespace

void LinhasOrcamentoSim::orgao(const OrgaoSim &o)
{
    // Texts are cut to 20 characters for the abbreviation and 80 for the address. Telephone and
    // fax start at index 1, so the first character is dropped and up to ten follow:
    // "ABCDEFGHIJKLM" gives "BCDEFGHIJK".
    m_q->orgao.bind({{s("COD"), o.codigo},
                     {s("NOME"), o.nome},
                     {s("ABREV"), o.nome.left(20)},
                     {s("TIPO"), o.tipoUnidade},
                     {s("CNPJ"), o.cnpj},
                     {s("END"), o.endereco.left(80)},
                     {s("CEP"), o.cep},
                     {s("FONE"), parte(o.fone, 1, 10)},
                     {s("FAX"), parte(o.fax, 1, 10)},
                     {s("EMAIL"), o.email}});
    // The placeholder exists only when the statement was built with the date column; abre repeats
    // the test used there, and a true result also guarantees that abertura holds a date.
    if (abre("ORGAO"))
        m_q->orgao.bind(s("ABERTURA"), *m_modelo.abertura);
    executa(m_q->orgao, s("ORGAO"), {});
}

void LinhasOrcamentoSim::unidade(const UnidadeSim &u)
{
    // The type of administration is 1 for "D" and 2 for anything else. UNDUNIFICADO joins organ
    // and unit: "02" and "01" give "0201".
    m_q->unidade.bind({{s("ORG"), u.orgao},
                       {s("COD"), u.codigo},
                       {s("TIPO"), u.tipoUnidade},
                       {s("NOME"), u.nome},
                       {s("ADM"), u.tipoAdm == QLatin1String("D") ? 1 : 2},
                       {s("UNIF"), u.orgao + u.codigo},
                       {s("ABREV"), u.nome.left(20)}});
    if (abre("UNIDADEORCAMENTARIA"))
        m_q->unidade.bind(s("ABERTURA"), *m_modelo.abertura);
    executa(m_q->unidade, s("UNIDADEORCAMENTARIA"), {});
}

namespace {
// Reads a query's first column into a set. It runs unguarded, so a database error goes straight to
// the caller.
QSet<QString> codigos(platform::Database &db, const QString &sql)
{
    QSet<QString> r;
    platform::Query q = db.query(sql);
    q.exec();
    while (q.next())
        r.insert(q.value(0).toString());
    return r;
}
// Reads code and name pairs; if a code comes twice, the later row's name wins.
QHash<QString, QString> nomes(platform::Database &db, const QString &sql)
{
    QHash<QString, QString> r;
    platform::Query q = db.query(sql);
    q.exec();
    while (q.next())
        r.insert(q.value(0).toString(), q.value(1).toString());
    return r;
}
} // namespace

void LinhasOrcamentoSim::naturezaReceita(const QString &codigo, const QString &nome)
{
    // The existing codes are read at the first call and then kept, which saves a query per budget
    // line.
    if (!m_naturezasReceita)
        m_naturezasReceita = codigos(m_db, s("SELECT NATCOD FROM NATUREZARECEITA"));
    if (m_naturezasReceita->contains(codigo))
        return;
    m_q->naturezaReceita.bind({{s("COD"), codigo}, {s("NOME"), nome}});
    // The code is remembered only once its insert was accepted; after a refusal the next line with
    // the same nature tries again.
    if (!executa(m_q->naturezaReceita, s("NATUREZARECEITA"), {}))
        m_naturezasReceita->insert(codigo);
}

void LinhasOrcamentoSim::naturezaDespesa(const QString &codigo, const QString &nome)
{
    if (!m_naturezasDespesa)
        m_naturezasDespesa = codigos(m_db, s("SELECT NATCOD FROM NATUREZADESPESA"));
    if (m_naturezasDespesa->contains(codigo))
        return;
    QString n = nome;
    // A nature without a name takes that of its expense element, the fifth and sixth characters of
    // the code: "33903900" looks up "39". An element not found leaves the name null.
    if (n.isEmpty()) {
        if (!m_elementos)
            m_elementos = nomes(m_db, s("SELECT ELECODIGO, ELENOME FROM ELEMENTODESPESA"));
        n = m_elementos->value(codigo.mid(4, 2));
    }
    m_q->naturezaDespesa.bind({{s("COD"), codigo}, {s("NOME"), n}});
    if (!executa(m_q->naturezaDespesa, s("NATUREZADESPESA"), {}))
        m_naturezasDespesa->insert(codigo);
}

// Adds one line's forecast to the revenue registry. The row is searched by nature, and also by
// organ and unit unless the model says nature alone. If it exists the forecast is added to it,
// otherwise a row is inserted; either way a row per source is then attempted. The result is empty
// only when a new row was refused.
std::optional<int> LinhasOrcamentoSim::receita(const ReceitaSim &r)
{
    platform::Query &procura = m_modelo.receitaPorNatureza ? m_q->procuraReceitaNatureza : m_q->procuraReceita;
    if (m_modelo.receitaPorNatureza)
        procura.bind(s("NAT"), r.natureza);
    else
        procura.bind({{s("NAT"), r.natureza}, {s("OU"), r.orgaoUnidade}});
    procura.exec();
    std::optional<int> codigo;
    if (procura.next()) {
        // The key is taken before the update runs, so a refused sum still links the source row to
        // the revenue row found.
        codigo = procura.value(0).toInt();
        m_q->somaReceita.bind(s("PREV"), r.previsao).bind(s("COD"), *codigo);
        executa(m_q->somaReceita, s("ORCAMENTORECEITA+"), {});
    } else {
        // The highest key is read once and then counted in memory. An empty table gives 0, so the
        // first new row gets 1.
        if (!m_ultimaReceita)
            m_ultimaReceita = int(m_db.scalar(s("SELECT COALESCE(MAX(ORCCOD), 0) FROM ORCAMENTORECEITA")).toLongLong());
        const int novo = r.codigo ? *r.codigo : *m_ultimaReceita + 1;
        m_q->receita.bind({{s("COD"), novo},
                           {s("NAT"), r.natureza},
                           {s("NOME"), r.nome},
                           {s("ORG"), r.orgao},
                           {s("UND"), r.unidade},
                           {s("OU"), r.orgaoUnidade},
                           {s("ABREV"), r.abreviacao}});
        m_q->receita.bind(s("PREV"), r.previsao);
        if (abre("ORCAMENTORECEITA"))
            m_q->receita.bind(s("ABERTURA"), *m_modelo.abertura);
        if (!executa(m_q->receita, s("ORCAMENTORECEITA"), {}, r.natureza)) {
            // A key given by the line must not pull the counter back. With 40 as the last key, a
            // given 12 leaves it at 40, while a given 55 raises it to 55 and the next free key is
            // 56.
            m_ultimaReceita = std::max(*m_ultimaReceita, novo);
            codigo = novo;
        }
    }
    // Written for found and new revenue rows alike, with this line's amount rather than the
    // accumulated one. When the new revenue row was refused, the key is bound as a typed null; a
    // missing source complement is treated the same way.
    m_q->previsao.bind({{s("NAT"), r.natureza},
                        {s("FONTE"), r.fonte},
                        {s("ORG"), r.orgao},
                        {s("UND"), r.unidadePrevisao ? *r.unidadePrevisao : r.unidade},
                        {s("OU"), r.orgaoUnidade},
                        {s("DESC"), nomeFonte(r.fonte, r.descricaoFonte)},
                        {s("COD"), codigo ? QVariant(*codigo) : QVariant(QMetaType(QMetaType::Int))},
                        {s("COMPL"), r.complementoFonte ? QVariant(*r.complementoFonte)
                                                        : QVariant(QMetaType(QMetaType::QString))}});
    m_q->previsao.bind(s("VALOR"), r.previsao);
    if (abre("PREVISAOFONTERECEITA"))
        m_q->previsao.bind(s("ABERTURA"), *m_modelo.abertura);
    executa(m_q->previsao, s("PREVISAOFONTERECEITA"), {}, r.fonte);
    return codigo;
}

// Chooses a source's name in this order: the line's fixed name, FONTERECURSO's name, the ordinary
// one. The table is read only when a line without a fixed name first needs it.
QString LinhasOrcamentoSim::nomeFonte(const QString &fonte, const std::optional<QString> &fixo)
{
    if (fixo)
        return *fixo;
    if (!m_fontes)
        m_fontes = nomes(m_db, s("SELECT FONCOD, FONNOME FROM FONTERECURSO"));
    const auto nome = m_fontes->constFind(fonte);
    if (nome != m_fontes->cend())
        return *nome;
    // Nothing records that a source was already reported, so an unknown one is told again for each
    // line that looks it up.
    if (m_modelo.fontesConferidas && mensagem)
        mensagem(fonte + s(" - Fonte não Inexistente"));
    return FonteOrdinaria;
}

// Inserts a programme the first time its code appears. Later lines with the code return early, so
// the function, subfunction and budget type of the first accepted line stay.
void LinhasOrcamentoSim::programa(const QString &codigo, const QString &funcao, const QString &subfuncao,
                                  const QString &tipoOrcamento, const QString &ident)
{
    if (!m_programas)
        m_programas = codigos(m_db, s("SELECT PROCODIGO FROM PROGRAMAS"));
    if (m_programas->contains(codigo))
        return;
    m_q->nomePrograma.bind(s("COD"), codigo);
    m_q->nomePrograma.exec();
    // The name comes from the imported SIM_PG205 rows; a programme missing there is still
    // inserted, with an empty name.
    const QString nome = m_q->nomePrograma.next() ? m_q->nomePrograma.text(s("PG_NOME")) : QStringLiteral("");
    m_q->programa.bind({{s("COD"), codigo},
                        {s("NOME"), nome},
                        {s("FUN"), funcao},
                        {s("SUB"), subfuncao},
                        {s("TIPO"), tipoOrcamento == QLatin1String("F") ? 1 : 2}});
    // The codes are handed over by name for the guard's texts. The default guard uses funcao and
    // subfuncao; ident serves a model whose guards ask for it.
    if (!executa(m_q->programa, s("PROGRAMAS"),
                 {{s("funcao"), funcao}, {s("subfuncao"), subfuncao}, {s("ident"), ident}}))
        m_programas->insert(codigo);
}

void LinhasOrcamentoSim::projeto(const ProjetoSim &p)
{
    // The project's number is its classification joined and reduced to digits: "04", "122",
    // "0001", "2", "001" and "000" give "0412200012001000".
    const QString numero = soNumeros(p.funcao + p.subfuncao + p.programa + p.tipo + p.codigo + p.subcodigo);
    // The step is shown before the insert, so the text names the project being written even if it
    // is then refused. For organ "02" and unit "01" it starts with "02-01->".
    if (progresso)
        progresso(p.orgao + u'-' + p.unidade + s("->") + numero);
    if (processaEventos)
        processaEventos();
    m_q->projeto.bind({{s("ORG"), p.orgao},
                       {s("UND"), p.unidade},
                       {s("FUN"), p.funcao},
                       {s("SUB"), p.subfuncao},
                       {s("PROG"), p.programa},
                       {s("TIPO"), p.tipo},
                       {s("COD"), p.codigo},
                       {s("SUBCOD"), p.subcodigo},
                       {s("NOME"), p.nome.left(100)},
                       {s("ABREV"), p.nome.left(20)},
                       {s("TORC"), p.tipoOrcamento == QLatin1String("F") ? 1 : 2},
                       {s("NUM"), numero},
                       {s("OU"), p.orgao + p.unidade},
                       {s("IDENT"), p.tipo + p.codigo}});
    if (abre("PROJETOSATIVIDADES"))
        m_q->projeto.bind(s("ABERTURA"), *m_modelo.abertura);
    // There is no look-up first: each call attempts an insert, and a refusal is left to the guard.
    // The empty name carries the number, so an error that matches no named constraint reads as the
    // database's message, "-" and that number.
    executa(m_q->projeto, s("PROJETOSATIVIDADES"),
            {{QString(), numero},
             {s("ident"), p.tipo + p.codigo},
             {s("funcao"), p.funcao},
             {s("subfuncao"), p.subfuncao},
             {s("unidade"), p.orgao + u'-' + p.unidade},
             {s("programa"), p.programa}});
}

// Adds one line's amount to the appropriation with the same number, element, organ and unit, or
// creates it, then writes the row for its source. Two lines of 100 and 50 that differ only in
// source share one appropriation of 150 and have source rows of 100 and 50, provided the database
// accepts them.
int LinhasOrcamentoSim::dotacao(const DotacaoSim &d)
{
    const QString numero = d.funcao + d.subfuncao + d.programa + d.tipo + d.projeto + d.subprojeto;
    m_q->procuraDotacao.bind(
        {{s("NUM"), numero}, {s("ELE"), d.elemento}, {s("ORG"), d.orgao}, {s("UND"), d.unidade}});
    m_q->procuraDotacao.exec();
    int reduzido = 0;
    if (m_q->procuraDotacao.next()) {
        reduzido = m_q->procuraDotacao.value(0).toInt();
        m_q->somaDotacao.bind(s("VALOR"), d.valor).bind(s("RED"), reduzido);
        executa(m_q->somaDotacao, s("DOTACOES+"), {});
    } else {
        if (!m_ultimaDotacao)
            m_ultimaDotacao =
                int(m_db.scalar(s("SELECT FIRST 1 DOTREDUZIDO FROM DOTACOES ORDER BY DOTREDUZIDO DESC")).toLongLong());
        reduzido = *m_ultimaDotacao + 1;
        bool inteiro = false;
        const int tipo = d.tipo.trimmed().toInt(&inteiro);
        // Checked only when an appropriation is to be created, and before the callbacks and the
        // insert, so a bad type ends the call with nothing written for this line. Surrounding
        // spaces are accepted. Without the model's demand, a type that is not a number is stored
        // as 0.
        if (m_modelo.tipoInteiroExigido && !inteiro)
            throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(d.tipo));
        if (dotacaoCriada)
            dotacaoCriada();
        if (progresso)
            progresso(numero);
        if (processaEventos)
            processaEventos();
        m_q->dotacao.bind({{s("NUM"), numero},
                           {s("ELE"), d.elemento},
                           {s("ORG"), d.orgao},
                           {s("UND"), d.unidade},
                           {s("FUN"), d.funcao},
                           {s("SUB"), d.subfuncao},
                           {s("PROG"), d.programa},
                           {s("TIPO"), tipo},
                           {s("PRJ"), d.projeto},
                           {s("SUBPRJ"), d.subprojeto},
                           {s("RED"), reduzido},
                           {s("IDENT"), d.tipo + d.projeto}});
        m_q->dotacao.bind(s("VALOR"), d.valor);
        if (abre("DOTACOES"))
            m_q->dotacao.bind(s("ABERTURA"), *m_modelo.abertura);
        // The counter moves on only after an accepted insert; a refused one leaves its number for
        // the next new appropriation.
        if (!executa(m_q->dotacao, s("DOTACOES"), {}))
            m_ultimaDotacao = reduzido;
    }
    // Called for each line, whether the appropriation was found or created, unlike dotacaoCriada,
    // which marks new ones only.
    if (antesDaFonte)
        antesDaFonte();
    // The line's fixed name comes first. Otherwise FONTERECURSO is consulted only if the model
    // checks sources; without that check the ordinary name is written directly, whereas receita
    // goes through nomeFonte in both cases.
    m_q->dotacaoFonte.bind({{s("NUM"), numero},
                            {s("ELE"), d.elemento},
                            {s("FONTE"), d.fonte},
                            {s("DESC"), d.descricaoFonte            ? *d.descricaoFonte
                                        : m_modelo.fontesConferidas ? nomeFonte(d.fonte, std::nullopt)
                                                                    : FonteOrdinaria},
                            {s("RED"), reduzido},
                            {s("IDENT"), d.tipo + d.projeto}});
    m_q->dotacaoFonte.bind(s("VALOR"), d.valor);
    if (abre("DOTACOESPORFONTE"))
        m_q->dotacaoFonte.bind(s("ABERTURA"), *m_modelo.abertura);
    executa(m_q->dotacaoFonte, s("DOTACOESPORFONTE"), {});
    return reduzido;
}
