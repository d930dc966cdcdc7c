// States and cities.
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/Database.h"

#include <QComboBox>

namespace registries {

// The state look-up list: the codes with their abbreviations.
void PreencheListaEstados(QComboBox *lista, platform::Database &db, bool valoresSiglas)
{
    // Emptying the box first lets one box be filled repeatedly without repeating its entries.
    lista->clear();
    // Sorting by the abbreviation matches the text shown, so the entries read alphabetically
    // whichever value they carry.
    platform::Query q = db.query(QStringLiteral("SELECT DISTINCT UNIFEDERATIVACOD, UNIFEDERATIVADESC, UNIFEDERATIVASIGLA "
                                                "FROM UNIDADEFEDERATIVA ORDER BY UNIFEDERATIVASIGLA"));
    q.exec();
    // Every entry shows the abbreviation; valoresSiglas decides only the value stored behind it. A
    // row with code 35 and abbreviation SP stores the text "SP" when true and the integer 35 when
    // false, so the flag must suit the column the list is bound to.
    while (q.next())
        lista->addItem(q.text(QStringLiteral("UNIFEDERATIVASIGLA")),
                       valoresSiglas ? QVariant(q.text(QStringLiteral("UNIFEDERATIVASIGLA")))
                                     : QVariant(q.integer(QStringLiteral("UNIFEDERATIVACOD"))));
}


// The description is built on the first call and kept for the rest of the run, so the returned
// reference stays valid for every window made from it. Later calls return the same object, and
// changes to the table's fields belong inside the lambda.
const DescricaoCadastro &DescricaoUnidadeFederativa()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TUnidadeFederativa");
        d.titulo = QStringLiteral("Unidades Federativas");
        d.tabela = QStringLiteral("UNIDADEFEDERATIVA");
        d.sqlBase = QStringLiteral("SELECT * FROM UNIDADEFEDERATIVA");
        d.chave = QStringLiteral("UNIFEDERATIVACOD");
        d.modoEscolha = false;
        d.camposBusca = {{QStringLiteral("Unidade Federativa"), QStringLiteral("UNIFEDERATIVADESC")},
                         {QStringLiteral("Sigla"), QStringLiteral("UNIFEDERATIVASIGLA")}};
        d.grade = {{QStringLiteral("UNIFEDERATIVACOD"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("UNIFEDERATIVADESC"), QStringLiteral("Unidade Federativa"), {}},
                   {QStringLiteral("UNIFEDERATIVASIGLA"), QStringLiteral("Sigla"), {}}};
        // This field is a named variable because maiusculas must be set before the field is copied
        // into edicao; setting it afterwards would not reach the copy.
        CampoEdicao sigla{QStringLiteral("UNIFEDERATIVASIGLA"), QStringLiteral("Sigla:"), CampoEdicao::Texto};
        sigla.maiusculas = true;
        d.edicao = {{QStringLiteral("UNIFEDERATIVACOD"), QString::fromUtf8("Código"), CampoEdicao::Inteiro},
                    {QStringLiteral("UNIFEDERATIVADESC"), QStringLiteral("Unidade Federativa:"), CampoEdicao::Texto},
                    sigla};
        // This list names only the code, but the checks below also refuse an empty description or
        // abbreviation. A change to what is compulsory has to consider both places.
        d.obrigatorios = {{QStringLiteral("UNIFEDERATIVACOD"), {}}};
        d.focoInsercao = d.focoEdicao = QStringLiteral("UNIFEDERATIVADESC");
        d.perguntaSalvar = true;
        d.excluirNunca = true;
        d.ordenaLocal = true;
        d.buscaSemDobrar = true;
        d.gradeAbreCadastro = false;
        // Presence checks are listed before the uniqueness ones. Both the code and the
        // abbreviation must be unique, each looked up by its own query, so a new code with the
        // abbreviation of a stored state is still refused.
        d.checagens = {
            ExigePreenchido(QStringLiteral("UNIFEDERATIVACOD"), QString::fromUtf8("Preencha o campo Código")),
            ExigePreenchido(QStringLiteral("UNIFEDERATIVADESC"), QStringLiteral("Preencha o campo Unidade Federativa")),
            ExigePreenchido(QStringLiteral("UNIFEDERATIVASIGLA"), QStringLiteral("Preencha o campo Sigla")),
            CodigoUnico(QStringLiteral("UNIFEDERATIVACOD"),
                        QStringLiteral("SELECT UNIFEDERATIVACOD FROM UNIDADEFEDERATIVA WHERE UNIFEDERATIVACOD = :PARAM1"),
                        QString::fromUtf8("Código já existente")),
            CodigoUnico(QStringLiteral("UNIFEDERATIVASIGLA"),
                        QStringLiteral("SELECT UNIFEDERATIVASIGLA FROM UNIDADEFEDERATIVA WHERE UNIFEDERATIVASIGLA = :PARAM1"),
                        QString::fromUtf8("Unidade Federativa já existente"), true)};
        // Even with this key rule the code remains an edit field, so the presence and uniqueness
        // checks on it are still needed.
        d.regraChave = RegraChave::UltimoDaListagemMaisUm;
        return d;
    }();
    return d;
}

const DescricaoCadastro &DescricaoCidade()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TCidade");
        d.titulo = QStringLiteral("Cidade");
        d.tabela = QStringLiteral("CIDADE");
        // The join supplies the state's abbreviation, which the grid and the search use, while C.*
        // supplies the state code that the edit field binds to. Being an inner join, it leaves out
        // a city whose state code matches no state. The statement already has a WHERE, so a
        // further condition must be joined to it with AND.
        d.sqlBase = QStringLiteral("SELECT C.*,U.UNIFEDERATIVASIGLA FROM CIDADE C,UNIDADEFEDERATIVA U WHERE "
                                   "C.UNIFEDERATIVACOD=U.UNIFEDERATIVACOD");
        d.chave = QStringLiteral("CIDADECOD");
        d.modoEscolha = false;
        d.grupoDireitos = QStringLiteral("Cidades");
        d.camposBusca = {{QStringLiteral("Unidade Federativa"), QStringLiteral("UNIFEDERATIVASIGLA")},
                         {QStringLiteral("Cidade"), QStringLiteral("CIDADEDESC")}};
        // The item number is a position in camposBusca: 1 gives the city name, and every other
        // value, 0 included, gives the abbreviation. Reordering or extending camposBusca means
        // changing this function too.
        d.campoDoItem = [](int item) {
            return item == 1 ? QStringLiteral("CIDADEDESC") : QStringLiteral("UNIFEDERATIVASIGLA");
        };
        d.ordemSegueCampo = true;
        // The argument is ignored, so every search method compares with LIKE.
        d.operadorDoMetodo = [](int) { return QStringLiteral("LIKE"); };
        d.gradeAbreCadastro = false;
        d.grade = {{QStringLiteral("CIDADECOD"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("UNIFEDERATIVASIGLA"), QStringLiteral("UF"), {}},
                   {QStringLiteral("CIDADEDESC"), QStringLiteral("Cidade"), {}}};
        // The user picks an abbreviation but the record keeps the state's code. That is why the
        // list is filled with false: the bound column is UNIFEDERATIVACOD, and true would offer it
        // texts such as "SP".
        CampoEdicao uf{QStringLiteral("UNIFEDERATIVACOD"), QStringLiteral("UF"), CampoEdicao::Lista};
        uf.preenche = [](QComboBox *lista, platform::Database &db) { PreencheListaEstados(lista, db, false); };
        d.edicao = {{QStringLiteral("CIDADECOD"), QString::fromUtf8("Código"), CampoEdicao::Inteiro}, uf,
                    {QStringLiteral("CIDADEDESC"), QStringLiteral("Cidade"), CampoEdicao::Texto}};
        d.obrigatorios = {{QStringLiteral("CIDADECOD"), {}}, {QStringLiteral("UNIFEDERATIVACOD"), {}}};
        d.focoInsercao = d.focoEdicao = QStringLiteral("CIDADEDESC");
        d.perguntaSalvar = true;
        d.excluirNunca = true;
        d.ordenaLocal = true;
        // Only the code must be unique. The name is merely required, so cities with the same name
        // can be stored under different codes.
        d.checagens = {
            ExigePreenchido(QStringLiteral("CIDADECOD"), QString::fromUtf8("Preencha o campo Código")),
            ExigePreenchido(QStringLiteral("UNIFEDERATIVACOD"), QStringLiteral("Preencha o campo Unidade Federativa")),
            ExigePreenchido(QStringLiteral("CIDADEDESC"), QStringLiteral("Preencha o campo Cidade")),
            CodigoUnico(QStringLiteral("CIDADECOD"), QStringLiteral("SELECT CIDADECOD FROM CIDADE WHERE CIDADECOD = :PARAM1"),
                        QString::fromUtf8("Código já existente"))};
        d.regraChave = RegraChave::UltimoDaListagemMaisUm;
        return d;
    }();
    return d;
}

// The window is created on the heap with no parent passed here. The description it receives is
// static and therefore outlives it.
TCadastroBase *CriaUnidadeFederativa(platform::MainWindow &principal)
{
    return new TCadastroBase(principal.SQLConnection1, DescricaoUnidadeFederativa(), principal.NomeEntidade);
}

TCadastroBase *CriaCidade(platform::MainWindow &principal)
{
    return new TCadastroBase(principal.SQLConnection1, DescricaoCidade(), principal.NomeEntidade);
}

}
