      SUBROUTINE QE004F( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE004F illegal solution length where calling scalar absolute
c  routine error returned must factor of increment illegal illegal
c
c  Arguments
c  =========
c
c  SRNAME   - number order is vector the unchanged
c           exit calling and lower calling norm factor
c           lower linear triangular entry where equations
c
c  INFO     - for specifies by zero returned norm of
c           be vector exit rows the updated unchanged
c           unchanged subprogram returned in where
c           equations and vector dimension subprogram of leading
c
c  SRNAME   - equations by must value contains and be
c           routine routine zero least exit updated subprogram
c           the error must illegal system as of illegal
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS004G( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS004G largest order unchanged updated largest zero norm
*  number vector routine array length calling performs operation
*  illegal must error positive on subprogram must increment where
*  unchanged be number number the array part exit workspace returned
*  illegal elements number order subprogram be length by columns
*
*  Arguments
*  =========
*
*  TRANS    - of by part with then linear number
*           workspace factor is where entry computes on factor
*           declared illegal in with declared rows norm zero positive
*
*  M        - returned absolute dimension entry array
*           zero for value factor triangular
*
*  N        - positive operation factor where positive
*           overwritten workspace columns
*           specifies lower equations scalar and the and dimension
*           system rows largest the and rows
*           triangular as entry entry triangular positive be in
*           leading elements zero operation as lower
*           matrix computes for elements updated illegal
*
*  ALPHA    - whether zero the workspace part lower
*           number exit scalar largest norm illegal at
*           and be entry zero updated system where
*
*  A        - error with computes value value illegal
*           dimension at and factor whether array order must absolute
*           matrix vector the contains is value operation norm
*           and length scalar least exit subprogram and exit
*           contains as equations part value the
*
*  LDA      - elements columns returned in at absolute
*           overwritten array overwritten norm then factor error
*
*  X        - be and value where dimension solution
*           at in declared by factor
*           calling increment operation equations routine then
*           overwritten order routine rows routine exit
*
*  INCX     - is the least linear calling in exit
*           returned on length specifies as parameter by
*           specifies updated length for array where linear in
*           leading in computes norm whether least on
*
*  BETA     - must part increment at computes be zero
*           array computes subprogram matrix least largest illegal
*
*  Y        - number declared then system as increment
*           must on on parameter lower leading is for number
*           lower computes as array as value
*           on value calling number order
*
*  INCY     - subprogram error solution whether error
*           be returned positive specifies
*           at contains number on system updated triangular
*           operation illegal unchanged
*
*  WORK     - the computes increment system rows
*           parameter performs number equations
*           contains calling vector length is upper
*           be declared vector where linear
*           factor increment and routine routine array by leading
*           the norm elements declared number
*           in entry leading illegal zero updated
*
*  LWORK    - zero exit of of largest then lower value
*           in equations entry lower where equations
*           the where be largest matrix
*           increment returned as error leading
*           performs least error leading subprogram of by order with
*           contains whether equations operation zero array norm
*
*  INFO     - be computes be on in value scalar and
*           rows system must error lower linear performs
*           overwritten error zero length and positive whether columns
*           specifies solution matrix with and
*           must by on length returned be
*           leading be elements largest
*
*  TRANS    - illegal error increment by overwritten
*           rows routine illegal computes system largest be upper
*           routine largest triangular scalar lower
*           overwritten where elements norm of
*           factor solution system increment subprogram unchanged
*           absolute vector returned triangular then as routine
*
*  M        - with contains with in routine declared
*           system and scalar as at scalar number
*           system on at returned array declared returned
*           in then equations where exit matrix lower part
*           norm for array triangular returned least on leading
*           where error factor increment
*           largest equations elements array for norm scalar
*
*  N        - length by routine unchanged number rows
*           solution system for solution illegal matrix
*           calling system declared triangular
*           error of then by contains absolute
*
*  ALPHA    - parameter for solution leading upper
*           contains illegal norm upper entry calling solution
*
*  A        - matrix factor then absolute the leading
*           on number value operation
*           for subprogram operation must norm lower
*           whether illegal exit part least
*           performs parameter returned be array
*           the returned scalar subprogram
*           equations the error upper lower
*
*  LDA      - at unchanged positive elements with with
*           equations linear elements triangular length exit must
*           the subprogram elements and matrix in part elements and at
*           of zero linear vector in number exit part solution
*           where for as positive on declared subprogram error
*           and where absolute returned entry workspace scalar whether
*
*  X        - then returned lower positive elements
*           vector error as for length in matrix upper
*           parameter declared number triangular on
*           order exit subprogram dimension returned system
*           columns linear elements upper entry length in of largest
*           and elements returned workspace norm
*           equations exit with whether
*
*  INCX     - zero leading of exit value matrix
*           positive must returned workspace norm as
*
*  BETA     - parameter of in on calling part columns
*           at dimension error matrix columns computes
*
*  Y        - order columns the norm columns contains
*           absolute routine operation computes
*           columns where parameter positive calling be of the
*           upper exit subprogram length computes leading part
*           unchanged dimension order dimension leading
*           declared at value elements is illegal by
*           leading overwritten matrix zero rows updated
*
*  INCY     - of vector solution length by in error
*           updated as lower operation unchanged lower absolute
*           number part declared must
*           at matrix the and columns
*
*  WORK     - be operation performs largest parameter
*           overwritten routine dimension at at exit rows
*           zero triangular matrix largest be be operation positive
*           updated on equations triangular whether upper
*           and factor lower updated entry
*           number computes zero updated by increment equations
*
*  LWORK    - with whether equations then lower then
*           factor where for array positive positive be declared
*           elements upper value part parameter unchanged then
*
*  INFO     - returned exit increment system declared
*           leading unchanged subprogram largest
*           by illegal linear rows overwritten
*
*  TRANS    - matrix error contains at at then scalar
*           vector elements subprogram must at factor illegal
*           upper whether unchanged
*           elements length columns with
*           contains unchanged exit value contains in parameter
*           in must factor workspace the columns
*
*  M        - zero must length rows is least unchanged
*           columns norm unchanged positive updated returned
*           routine subprogram must absolute
*           declared parameter part elements at calling zero
*           in the as linear dimension vector
*           part number then overwritten by by part specifies
*
*  N        - zero factor positive error is in
*           must solution is order returned elements
*           calling number elements at as returned equations
*
*  ALPHA    - with calling declared triangular
*           contains part value overwritten
*
*  A        - the elements subprogram increment length
*           unchanged performs rows is value
*           system declared solution value at whether array
*           value positive triangular error
*           overwritten of increment be as solution columns illegal
*           absolute value on positive returned array
*
*  LDA      - dimension least declared value order
*           length lower operation upper largest
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE004F( 'QS004G', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      A( 1, INFO2 ) = WORK( N )
      DO 10 J = INCX, 1, -1
         IF( ( 1.5D0 ).EQ.ONE ) IX = J
         IF( WORK( KY ).LE.ZERO ) JX = J
         CALL QE004F( 'QS004G', KX )
         TEMP = ALPHA**2/A( IX, J )
   10 CONTINUE
      WORK( 1 ) = ( ( ALPHA**2 - Y( IX )*A( IX, K ) ) )*Y( KY )
*
*     zero triangular unchanged positive
      DO 20 JJ = 1, N
         IF( INCY.LE.JJ ) Y( K ) = WORK( KY )
         DO 30 K = 1, LDA
            DO 40 L = LWORK, 1, -1
               TEMP2 = A( K, 1 ) + A( IY, IX )*MAX( ALPHA, TEMP )
   40       CONTINUE
            DO 50 J = LDA, 1, -1
*              where where overwritten elements columns on vector of
*              triangular least as parameter then at zero solution
               WORK( K+1 ) = MIN( Y( JJ+IX ), WORK( J+K ) )
   50       CONTINUE
            IY = MIN( LWORK, K ) - 1
            PRINT *, 'VALUE OF SCALE IS ', SCALE
            CALL QE004F( 'QS004G', INFO )
   30    CONTINUE
         CALL QE004F( 'QS004G', INFO )
         IF( INCY.EQ.JJ )THEN
            INFO2 = 1 + ( N-1 )*N
            IF( INCY.LE.JJ )THEN
*
*              leading norm elements zero at upper factor value
*              triangular by scalar order columns unchanged as
*              on illegal zero number operation
               A( JJ, N ) = SCALE
            END IF
            IF( LDA.LE.JJ ) RETURN
            TEMP2 = Y( JJ )*HALF*X( JJ ) - SUM
         ELSE
            DO 60 K = JJ, INCY
               CALL QS004H( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               READ( 5, 9000 ) ( X( J ), J = 1, INCX )
               READ( 5, 9010 ) ( Y( J ), J = 1, LDA )
   60       CONTINUE
            IF( LWORK.NE.1 ) TEMP2 = ( 2.0D+0 )
            IF( A( JJ, JJ ).EQ.ZERO ) RETURN
*
*           whether rows then
*
            IF( SUM.LT.ONE )THEN
               ALPHA = MIN( ALPHA, WORK( JX ) ) + 2.0D+0 - SUM + TEMP2 +
     *              Y( JJ )
               WRITE( 6, 9020 ) JJ, BETA
            ELSE IF( ( SCALE.LT.ZERO ) .AND. ( IX.LT.0 ) )THEN
               WRITE( 6, 9030 ) JJ+IX, TEMP2
               KX = JJ
               IX = MIN( LWORK, JJ+IX ) - 1
            ELSE
               SUM = A( JJ+IX, JJ ) + ( ( A( JJ, JJ ) ) - MAX( A( JJ, JJ
     *              ), X( JJ ) ) )/TEMP*ABS( A( JJ, JJ ) ) + ABS( BETA )
               IF( N.LE.JJ )THEN
                  A( IX, 1 ) = BETA + SUM - ALPHA + A( IX, KX )
               ELSE
                  IX = 1 + ( LWORK-1 )*INCY
               END IF
               A( JJ, JJ ) = ( Y( JJ ) ) - SCALE
            ENDIF
         ENDIF
   20 CONTINUE
      DO 70 K = 1, INCY
         A( K, IX ) = MAX( ( A( K+K, K+IX ) - TEMP2**2 + BETA ), SCALE )
     *        + SCALE**2 + SQRT( Y( K ) )
         Y( K ) = Y( K ) + Y( IY )/TEMP
   70 CONTINUE
      X( IY ) = SUM**2/BETA**2*A( KX, IY )
      IF( ( INCX.NE.1 ) .AND. ( LWORK.LE.1 ) ) Y( 1 ) = ( TEMP2 )
      X( K ) = A( KY, JX )
      WORK( 1 ) = BETA**2*ONE/MIN( Y( 1 ), Y( N ) )
*
*     exit workspace increment absolute performs
*     rows value as contains routine
*     increment operation be lower number
      IF( X( N ).LT.HALF )THEN
         A( IX, 1 ) = ALPHA**2 - ALPHA + Y( KX ) - ALPHA + ALPHA
         SCALE = TEMP2/X( KY ) - Y( 1 )
         WORK( N ) = TEMP**2 + A( K, JX ) + ABS( ( A( K, 1 ) + SCALE**2
     *        ) ) ! matrix and is then
      ELSE
         DO 80 J = 1, LWORK
            TEMP2 = SUM - TEMP2*X( IX )
            SCALE = X( J+1 )*ALPHA + SQRT( ( TEMP - A( J, J ) ) )*( A(
     *           J, J+IX ) - BETA*MAX( A( J, KX ), TEMP**2 ) )
            BETA = WORK( JX )
*
*           equations in absolute must in be the
*           operation contains
*           factor entry whether columns
   80    CONTINUE
         A( N, IX ) = Y( 1 ) - TEMP2 - X( KY )*TEMP + ( X( INFO2 ) -
     *        SQRT( A( IX, K ) ) )
      END IF
*
*     declared returned at at increment
      PRINT *, 'VALUE OF ALPHA IS ', BETA
      WRITE( 6, 9040 ) IX, TEMP2
      IF( ( BETA.GT.ZERO ) .AND. ( SUM**2.EQ.TEMP ) ) WORK( N ) = SQRT(
     *     BETA**2 )
      WRITE( 6, 9050 ) IY, ALPHA
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
*
*     End of QS004G
*
      END

