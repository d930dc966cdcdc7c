-- The keys of the additional credits' events ("ADICIONAR - SUPL - SUPER")
-- are longer than an element's or an account's code.
ALTER TABLE C_EVENTO ALTER COLUMN COD_CODIGO TYPE VARCHAR(40);
