/*
 * Describes the three cadastral records of a consortium to the shared writer: its managers, the
 * consortium itself and its members. Each description joins a query tied to the competence's month
 * with a list of elements that fill the columns, and with checks that log findings without
 * stopping the row. The managers' list has two halves, columns staged first and a line then put
 * together from them, while the other two use a single list. Those two also share a small counter
 * object among their hooks, filled when the run starts, so that their findings carry the window's
 * running row number.
 */
#include "ConsorcioSim.h"

#include "platform/Database.h"
#include "sim/blocks/cadastro/CadastroComumSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"

#include <memory>

namespace {

using cadastro::origemDe;

// The four-digit year of the competence (the consortium's records carry no yyyy00).
ElementoSim ano(const QString &coluna)
{
    // The year comes from the context and not from the source row, so each row of a run gets the
    // same one.
    return elemento::bruto(coluna, [](ExecucaoRegistroSim &e, const RegistroSim &) {
        return QVariant(e.contexto().anoCompetencia());
    });
}

// A staged column read back into the line.
ElementoSim coluna(FormaLinhaSim forma, const QString &nome)
{
    // Reads the value by column name from the record, so the column has to be filled by an element
    // of the same list. The name is captured by value because the lambda outlives this call.
    return elemento::linha(forma, [nome](ExecucaoRegistroSim &, const RegistroSim &r) { return r.value(nome); });
}

// Puts the same text into each line with no table column behind it.
ElementoSim constante(const QString &texto)
{
    return elemento::linha(FormaLinhaSim::Texto, [texto](ExecucaoRegistroSim &, const RegistroSim &) {
        return QVariant(texto);
    });
}

// The consortium and member writers go on with the window's row counter
// from where the previous writer left it.
struct ContadorContinuo {
    // The window's counter as it stood before the first row of the run; it stays 0 until the start
    // hook has run.
    int inicio = 0;
};

// The counter is read when the run starts, not when the description is built. The shared pointer
// is captured by value, which keeps the object alive after the description function returns and
// lets the other hooks see the number stored here.
void continuaContador(DescricaoRegistroSim &d, const std::shared_ptr<ContadorContinuo> &contador)
{
    d.aoIniciar = [contador](ExecucaoRegistroSim &e) { contador->inicio = e.contexto().ContadorRegistrosSim; };
}

// A refused row other than a duplicate: the database's text under the
// consortium's labels, with the name and the CNPJ as occurrences.
std::function<std::optional<AchadoSim>(ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &,
                                       const QString &, int)>
recusaConsorcio(const std::shared_ptr<ContadorContinuo> &contador, const QString &nome, const QString &cnpj)
{
    // Needs continuaContador on the same description with the same counter, otherwise the
    // numbering would start from 0. With a start of 340 the fifth row is reported as 345. The two
    // names are columns of the source query, not of the table.
    return [contador, nome, cnpj](ExecucaoRegistroSim &, const platform::Query &o, const ColunasSim &,
                                  const QString &textoBanco, int sequencia) -> std::optional<AchadoSim> {
        // No value means that this hook gives no finding of its own for a duplicate key.
        if (ClassificaRecusaSim(textoBanco) == RecusaSim::ChavePrimaria)
            return std::nullopt;
        return AchadoSim{OcorrenciaErro, QStringLiteral("Consórcios"), QStringLiteral("Consórcios"), QString(),
                         textoBanco, o.text(nome), o.text(cnpj), contador->inicio + sequencia};
    };
}

} // namespace

// --- Managers (GE lines of type 103) -------------------------------------------

DescricaoRegistroSim DescricaoGestoresConsorcio(const PerfilSim &)
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("101"), QStringLiteral("GE"), QStringLiteral("BAS"),
                 QStringLiteral("GESTORES MUNICIPAIS"), QStringLiteral("A"), QStringLiteral("2")};
    // The file is numbered 101 but its lines carry 103, so the line code is set apart from the one
    // in arquivo. The header elements below repeat the 103 and have to agree with it.
    d.codigoLinha = QStringLiteral("103");
    d.inicioLinha = InicioLinhaSim::CnpjEntidade;
    d.titulo = QStringLiteral("Gestores Municipais");
    d.passo = QStringLiteral("11/57");
    d.tabela = QStringLiteral("SIM_GE101");
    d.colunaCompetencia = QStringLiteral("GE_COMPETENCIA");
    // This writer sets its own starting count, unlike the two below, which take over the counter
    // they find.
    d.contadorInicial = 100;
    d.contadorLeitura = 100;
    // Managements that begin in the competence's month, of any year.
    d.origem = [](const SimContexto &ctx) {
        // The join adds no column to the result; it leaves out managers whose managing unit is not
        // registered. The sort keeps a person's managements together, by unit and then by start
        // date.
        return ConsultaSim{QStringLiteral("SELECT G.* FROM GESTOR G JOIN UNIDADEGESTORA U ON G.GESUNIDADEGESTORA = U.UNICOD "
                                          "WHERE EXTRACT(MONTH FROM G.GESINICIO) = :MES "
                                          "ORDER BY G.GESCPF, G.GESUNIDADEGESTORA, G.GESINICIO"),
                           {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
    };
    using elemento::gravado;
    // The last argument is a column name and has to match the table letter for letter.
    d.elementos = cadastro::cabecalho(QStringLiteral("GE"), QStringLiteral("103"), QStringLiteral("GE_TIPO_DOCUEMNTO"));
    // The staged half of the list. A value changed here reaches the line through the coluna
    // entries further down, but a column added here is not sent until it gets an entry there as
    // well.
    elemento::acrescenta(
        d.elementos,
        {gravado(ano(QStringLiteral("GE_EXERCICIO"))),
         gravado(elemento::fixo(QStringLiteral("GE_CODIGO_UNI_GESTORA"), 1)),
         gravado(elemento::fixo(QStringLiteral("GE_CODIGO_ORGAO"), QVariant())),
         gravado(elemento::fixo(QStringLiteral("GE_CODIGO_UNIDADE"), QVariant())),
         gravado(elemento::texto(QStringLiteral("GE_CPF"), QStringLiteral("GESCPF"))),
         gravado(elemento::texto(QStringLiteral("GE_FORMA_INGRESSO"), QStringLiteral("GESINGRESSO"))),
         gravado(elemento::texto(QStringLiteral("GE_TIPO_RELACAO"), QStringLiteral("GESRELACAO"))),
         gravado(elemento::texto(QStringLiteral("GE_EXP_NOMEACAO"), QStringLiteral("GESEXPEDIENTE"))),
         gravado(elemento::data(QStringLiteral("GE_DATA_INICIO_GESTAO"), QStringLiteral("GESINICIO"))),
         gravado(elemento::anoMes(QStringLiteral("GE_DATA_REFERENCIA"))),
         gravado(elemento::texto(QStringLiteral("GE_NOME"), cadastro::primeiros(QStringLiteral("GESNOME")))),
         gravado(elemento::numero(QStringLiteral("GE_DATA_FIM_GESTAO"), cadastro::fimNoMes(QStringLiteral("GESFINAL")))),
         gravado(elemento::texto(QStringLiteral("GE_TIPO_CARGO"), QStringLiteral("GESCARGO"))),
         gravado(cadastro::ordenador(QStringLiteral("GE_ORDENADOR"))),
         elemento::competencia(QStringLiteral("GE_COMPETENCIA"))});
    // The line: no managing unit, organ, unit or authoriser; the start date
    // twice; the person's address, phone and e-mail.
    const auto pessoa = [](int campo, int tamanho) {
        // The first number picks the column of the lookup: 0 the address, 1 the phone, 2 the
        // e-mail. The second is the longest text allowed, where 0 means no cut.
        return elemento::linha(FormaLinhaSim::Texto, [campo, tamanho](ExecucaoRegistroSim &e, const RegistroSim &r) {
            // The person is found by the staged CPF, and the lowest PESCOD wins when several share
            // it. The line check further down runs the same query and counts on the same column
            // order.
            const QVariantList &p = e.procura(QStringLiteral("SELECT FIRST 1 PESENDERECO, PESTELEFONE, PESEMAIL FROM PESSOA "
                                                             "WHERE PESCPF = :CPF ORDER BY PESCOD"),
                                              {{QStringLiteral("CPF"), r.text(QStringLiteral("GE_CPF"))}});
            // A manager without a person, or with a null column, gives an empty text; the field
            // stays in the line and the ones after it keep their place.
            const QString texto = p.isEmpty() || p[campo].isNull() ? QString() : p[campo].toString();
            // With a limit of 11, "(85)99999-1234" goes out as "(85)99999-1", since punctuation
            // counts as characters.
            return QVariant(tamanho > 0 ? texto.left(tamanho) : texto);
        });
    };
    // The order of these entries is the order of the fields in the line, and it differs from the
    // staging order: the name comes after the end date here but before it in the staged half. They
    // are appended last because they read columns that the first half fills.
    elemento::acrescenta(d.elementos,
                         {coluna(FormaLinhaSim::Bruto, QStringLiteral("GE_EXERCICIO")),
                          coluna(FormaLinhaSim::Texto, QStringLiteral("GE_CPF")),
                          coluna(FormaLinhaSim::Texto, QStringLiteral("GE_FORMA_INGRESSO")),
                          coluna(FormaLinhaSim::Texto, QStringLiteral("GE_TIPO_RELACAO")),
                          coluna(FormaLinhaSim::Texto, QStringLiteral("GE_EXP_NOMEACAO")), constante(QStringLiteral("A")),
                          coluna(FormaLinhaSim::Bruto, QStringLiteral("GE_DATA_INICIO_GESTAO")),
                          coluna(FormaLinhaSim::Bruto, QStringLiteral("GE_DATA_INICIO_GESTAO")),
                          coluna(FormaLinhaSim::Bruto, QStringLiteral("GE_DATA_REFERENCIA")),
                          constante(QStringLiteral("O")), coluna(FormaLinhaSim::Texto, QStringLiteral("GE_TIPO_CARGO")),
                          coluna(FormaLinhaSim::Bruto, QStringLiteral("GE_DATA_FIM_GESTAO")),
                          coluna(FormaLinhaSim::Texto, QStringLiteral("GE_NOME")), pessoa(0, 0), pessoa(1, 11),
                          pessoa(2, 50)});
    // The contact checks log and let the line go out.
    d.linha = [](ExecucaoRegistroSim &e, const RegistroSim &r, LinhaRegistroSim &) {
        // These checks look the person up again and test the full texts, not the cut ones that go
        // into the line. A phone of 14 characters therefore passes even though only 11 of them are
        // sent.
        const QString cpf = r.text(QStringLiteral("GE_CPF"));
        const QVariantList &p = e.procura(QStringLiteral("SELECT FIRST 1 PESENDERECO, PESTELEFONE, PESEMAIL FROM PESSOA "
                                                         "WHERE PESCPF = :CPF ORDER BY PESCOD"),
                                          {{QStringLiteral("CPF"), cpf}});
        // A null column turns into an empty text here, so it needs no test of its own. A manager
        // with no person at all ends up with both findings, phone and e-mail.
        const QString fone = p.isEmpty() ? QString() : p[1].toString();
        const QString email = p.isEmpty() ? QString() : p[2].toString();
        // Only the length counts: "8533334444" has 10 characters and is logged, one with 11 is
        // not.
        if (fone.size() < 11)
            e.achado({OcorrenciaErro, QStringLiteral("Gestor"), QStringLiteral("gestor"), QString(),
                      QStringLiteral("Telefone Inválido"), fone, cpf, {}});
        if (email.size() < 10)
            e.achado({OcorrenciaErro, QStringLiteral("Gestor"), QStringLiteral("gestor"), QString(),
                      QStringLiteral("email Inválido"), email, cpf, {}});
    };
    d.recusas = cadastro::recusasDe(QStringLiteral("101-Gestor"), QStringLiteral("Gestor"));
    // The occurrence columns are set through the object that recusasDe has just put into
    // d.recusas, so that assignment has to stay ahead of these two.
    d.recusas->ocorrencia1 = QStringLiteral("GE_NOME");
    d.recusas->ocorrencia2 = QStringLiteral("GE_NOME");
    d.destino = DestinoArquivoSim::Saida;
    return d;
}

// --- CS 101 ------------------------------------------------------------------

DescricaoRegistroSim DescricaoConsorcioCS101(const PerfilSim &)
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("101"), QStringLiteral("CS"), QStringLiteral("BAS"),
                 QStringLiteral("CONSÓRCIOS PÚBLICOS"), QStringLiteral("A"), QStringLiteral("2")};
    d.inicioLinha = InicioLinhaSim::Codigo;
    d.titulo = QStringLiteral("CONSÓRCIOS PÚBLICOS");
    d.passo = QStringLiteral("1/57");
    d.tabela = QStringLiteral("SIM_CS101");
    d.colunaCompetencia = QStringLiteral("CS_COMPETENCIA");
    d.contadorLeitura = 100;
    // Every entity row constituted or extinguished in the competence's month, of any year.
    d.origem = [](const SimContexto &ctx) {
        // An entity with neither date drops out, because the month of a null date matches nothing;
        // one matching date is enough. One bound month serves both places in the condition.
        return ConsultaSim{QStringLiteral("SELECT * FROM ENTIDADE WHERE EXTRACT(MONTH FROM ENTCONSORCIOINICIO) = :MES "
                                          "OR EXTRACT(MONTH FROM ENTCONSORCIOFINAL) = :MES ORDER BY ENTCOD"),
                           {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}}};
    };
    // A single list serves the table and the line, with no separate half for the line as the
    // managers have.
    d.elementos = {
        elemento::fixo(QStringLiteral("CS_TIPO_DOCUMENTO"), QStringLiteral("101"), FormaLinhaSim::Fora),
        elemento::texto(QStringLiteral("CS_CNPJ"), QStringLiteral("ENTCNPJ")),
        ano(QStringLiteral("CS_EXERCICIO")),
        elemento::anoMes(QStringLiteral("CS_DTREF")),
        elemento::data(QStringLiteral("CS_DTCONSTITUICAO"), QStringLiteral("ENTCONSORCIOINICIO")),
        elemento::data(QStringLiteral("CS_DTEXTINCAO"), QStringLiteral("ENTCONSORCIOFINAL")),
        elemento::texto(QStringLiteral("CS_NOME"), QStringLiteral("ENTNOME")),
        elemento::texto(QStringLiteral("CS_FINALIDADE"), QStringLiteral("ENTCONSORCIOFINALIDADE")),
        elemento::texto(QStringLiteral("CS_ENDERECO"), QStringLiteral("ENTENDERECO")),
        elemento::texto(QStringLiteral("CS_FONE"),
                        [](ExecucaoRegistroSim &, const RegistroSim &r) {
                            // The phone is cut to 11 characters before it is aligned to a width of
                            // 11, so the alignment never receives a longer text.
                            return QVariant(AlinhaTexto(11, QStringLiteral("0"),
                                                        origemDe(r).text(QStringLiteral("ENTFONE")).left(11),
                                                        QStringLiteral("I")));
                        }),
        elemento::texto(QStringLiteral("CS_EMAIL"), QStringLiteral("ENTEMAIL")),
        elemento::competencia(QStringLiteral("CS_COMPETENCIA"))};
    // One counter per description, shared by the start hook that fills it and the refusal hook
    // that reads it. Both need the same object, or the refusals would be numbered from 0.
    auto contador = std::make_shared<ContadorContinuo>();
    continuaContador(d, contador);
    d.recusaDetalhada = recusaConsorcio(contador, QStringLiteral("ENTNOME"), QStringLiteral("ENTCNPJ"));
    d.destino = DestinoArquivoSim::Saida;
    return d;
}

// --- EC 102 ------------------------------------------------------------------

DescricaoRegistroSim DescricaoConsorciadosEC102(const PerfilSim &)
{
    DescricaoRegistroSim d;
    d.arquivo = {QStringLiteral("102"), QStringLiteral("EC"), QStringLiteral("BAS"),
                 QStringLiteral("CONSÓRCIOS PÚBLICOS"), QStringLiteral("A"), QStringLiteral("2")};
    d.inicioLinha = InicioLinhaSim::Codigo;
    d.titulo = QStringLiteral("ENTES CONSORCIADOS");
    d.passo = QStringLiteral("1/57");
    d.tabela = QStringLiteral("SIM_EC102");
    d.colunaCompetencia = QStringLiteral("EC_COMPETENCIA");
    d.contadorLeitura = 100;
    // Members joining or leaving in the competence's month and year.
    d.origem = [](const SimContexto &ctx) {
        // The brackets tie each month to the year of its own date. A member that joined in March
        // 2020 and left in May 2021 is read for those two competences and not for March 2021.
        return ConsultaSim{
            QStringLiteral("SELECT * FROM CONSORCIADOS "
                           "WHERE (EXTRACT(MONTH FROM CSDINGRESSO) = :MES AND EXTRACT(YEAR FROM CSDINGRESSO) = :ANO) "
                           "OR (EXTRACT(MONTH FROM CSDSAIDA) = :MES AND EXTRACT(YEAR FROM CSDSAIDA) = :ANO) "
                           "ORDER BY CSDCOD"),
            {{QStringLiteral("MES"), ctx.mesCompetencia().toInt()}, {QStringLiteral("ANO"), ctx.anoCompetencia().toInt()}}};
    };
    // Two different CNPJs meet in a row: EC_CNPJ is the consortium's own, taken from the context,
    // and EC_CNPJ_CONSORCIADO is the member's, taken from the source.
    d.elementos = {
        elemento::fixo(QStringLiteral("EC_TIPO_DOCUMENTO"), QStringLiteral("102"), FormaLinhaSim::Fora),
        elemento::texto(QStringLiteral("EC_CNPJ"),
                        [](ExecucaoRegistroSim &e, const RegistroSim &) { return QVariant(e.contexto().CnpjEntidadeSim); }),
        elemento::texto(QStringLiteral("EC_CNPJ_CONSORCIADO"), QStringLiteral("CSDCNPJ")),
        elemento::data(QStringLiteral("EC_DTINCLUSAO"), QStringLiteral("CSDINGRESSO")),
        ano(QStringLiteral("EC_EXERCICIO")),
        elemento::anoMes(QStringLiteral("EC_DTREF")),
        elemento::texto(QStringLiteral("EC_TIPO"), QStringLiteral("CSDTIPO")),
        // A municipality's code, a state's abbreviation, nothing for another type.
        elemento::texto(QStringLiteral("EC_CODIGO"),
                        [](ExecucaoRegistroSim &, const RegistroSim &r) {
                            const platform::Query &o = origemDe(r);
                            const QString tipo = o.text(QStringLiteral("CSDTIPO"));
                            // The type is compared exactly, so a lower-case letter or a padded
                            // text falls through to the empty code.
                            if (tipo == QLatin1String("M"))
                                return QVariant(o.text(QStringLiteral("CSDCODIGO")));
                            if (tipo == QLatin1String("E"))
                                return QVariant(o.text(QStringLiteral("CSDUF")));
                            // Each return wraps its text in a QVariant because the lambda's return
                            // type is deduced and has to be the same in all three.
                            return QVariant(QString());
                        }),
        elemento::data(QStringLiteral("EC_DTSAIDA"), QStringLiteral("CSDSAIDA")),
        elemento::texto(QStringLiteral("EC_NOME"), QStringLiteral("CSDNOME")),
        elemento::texto(QStringLiteral("EC_ENDERECO"), QStringLiteral("CSDENDERECO")),
        elemento::texto(QStringLiteral("EC_FONE"), cadastro::primeiros(QStringLiteral("CSDTELEFONE"), 11)),
        elemento::texto(QStringLiteral("EC_EMAIL"), QStringLiteral("CSDEMAIL")),
        elemento::competencia(QStringLiteral("EC_COMPETENCIA"))};
    // Three hooks share this counter: the start hook fills it, the check and the refusal read it.
    auto contador = std::make_shared<ContadorContinuo>();
    continuaContador(d, contador);
    // The contact checks log and let the member go on.
    d.verifica = [contador](ExecucaoRegistroSim &e, RegistroSim &r) {
        // The values come from the finished record, so the phone is tested after primeiros has
        // been applied with its limit of 11.
        const QString cnpj = r.text(QStringLiteral("EC_CNPJ_CONSORCIADO"));
        // The same sum as in recusaConsorcio, so a check and a refusal for one member carry the
        // same number: a start of 120 and the third row give 123.
        const int linha = contador->inicio + r.sequencia();
        const QString fone = r.text(QStringLiteral("EC_FONE"));
        if (fone.size() < 11)
            e.achado({OcorrenciaErro, QStringLiteral("Consórcios"), QStringLiteral("Consórcios"), QString(),
                      QStringLiteral("Telefone Inválido"), fone, cnpj, linha});
        const QString email = r.text(QStringLiteral("EC_EMAIL"));
        // As with the phone, only the length is tested, and an empty e-mail is logged too.
        if (email.size() < 10)
            e.achado({OcorrenciaErro, QStringLiteral("Consórcios"), QStringLiteral("Consórcios"), QString(),
                      QStringLiteral("email Inválido"), email, cnpj, linha});
        return true;
    };
    // The refusal names the member by the source's CSD columns, where the consortium's record uses
    // those of the entity.
    d.recusaDetalhada = recusaConsorcio(contador, QStringLiteral("CSDNOME"), QStringLiteral("CSDCNPJ"));
    d.destino = DestinoArquivoSim::Saida;
    return d;
}

// --- The writers ---------------------------------------------------------------

void geconsClick(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoGestoresConsorcio(PerfilSim::de(ctx)), ctx, db);
}

void cs101Click(SimContexto &ctx, platform::Database &db)
{
    // The description is built anew for each run, so its counter object is new as well and is
    // filled from the context once the run begins.
    ExecutaRegistroSim(DescricaoConsorcioCS101(PerfilSim::de(ctx)), ctx, db);
}

void ec1021Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoConsorciadosEC102(PerfilSim::de(ctx)), ctx, db);
}

void RegistraEscritoresConsorcio(RegistroEscritoresSim &registro)
{
    // The keys are plain text that the compiler does not tie to the functions, so a renamed key
    // has to be changed wherever it is used.
    registro.registra(QStringLiteral("gecons"), geconsClick);
    registro.registra(QStringLiteral("cs101"), cs101Click);
    registro.registra(QStringLiteral("ec1021"), ec1021Click);
}
