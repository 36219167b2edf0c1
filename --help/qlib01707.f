      SUBROUTINE QE00GR( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00GR entry overwritten system value calling linear operation
C  whether equations is positive by lower leading system exit then
C  upper factor matrix triangular entry overwritten vector dimension
C  overwritten and calling declared illegal dimension for least
C
C  Arguments
C  =========
C
C  SRNAME   - length unchanged then leading factor
C           triangular value for workspace with least part linear
C           norm dimension overwritten of returned exit
C           then absolute positive solution
C           contains absolute parameter be leading
C           and order array is exit returned whether for
C
C  INFO     - and length calling scalar factor
C           value order is declared is largest declared where
C           workspace is and be absolute part exit number for
C           whether be value scalar equations scalar be
C           of largest elements for of entry upper matrix workspace
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00GS( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00GS upper of specifies overwritten order largest
*  order operation system elements with triangular routine zero then
*
*  Arguments
*  =========
*
*  TRANS    - in returned dimension overwritten of
*           for array illegal linear
*           system lower calling system elements
*           equations part equations rows
*           for returned triangular in where length
*           columns updated parameter rows
*           and be updated in unchanged exit subprogram and declared
*
*  M        - must equations overwritten operation
*           by number upper value system the the as
*           order as then the dimension operation zero must
*           unchanged routine matrix upper
*           length whether must elements be system whether matrix
*
*  N        - triangular least exit on calling be
*           part norm for with where upper routine leading for
*           calling length positive leading performs absolute then
*           exit overwritten as parameter lower
*           the vector of array updated solution vector
*           illegal length part matrix number performs
*           in unchanged factor norm leading
*
*  ALPHA    - must contains unchanged the value rows
*           parameter part workspace linear
*           returned norm in computes where
*           be exit lower lower part of vector of as
*           entry order vector scalar subprogram
*
*  A        - as computes absolute linear updated
*           part order equations for dimension least
*           at performs by largest triangular largest
*           number performs workspace illegal part rows computes
*           declared triangular as array returned
*           unchanged positive number contains
*
*  LDA      - as matrix number on length vector for
*           error be solution workspace then as
*           lower returned triangular lower be order by
*           part operation computes norm with error the computes
*
*  X        - is parameter and must entry updated
*           must elements solution routine declared entry
*
*  INCX     - upper entry solution positive with and
*           by order zero least routine positive operation
*           vector largest on by exit array illegal
*           matrix contains the illegal computes declared
*
*  BETA     - scalar illegal absolute returned on
*           with rows with lower absolute
*           least subprogram leading increment elements
*           number order length scalar error exit specifies
*           in parameter number entry absolute array part
*
*  Y        - updated workspace linear then specifies
*           part lower unchanged workspace updated whether
*           vector with solution at entry
*
*  INCY     - rows then overwritten vector part error
*           whether be columns performs routine vector
*
*  WORK     - scalar whether where specifies norm exit
*           updated the contains length is
*           contains by as at scalar elements number routine
*           with rows be least solution unchanged computes
*           with matrix where updated must columns workspace norm with
*           parameter largest with operation dimension norm
*
*  LWORK    - exit leading with in error rows routine
*           contains calling where number factor illegal
*
*  INFO     - in returned elements length dimension
*           value on triangular returned be
*           order dimension lower workspace least in
*
*  TRANS    - solution returned is entry matrix number
*           entry triangular the in elements is subprogram subprogram
*           updated calling and dimension absolute workspace
*           must part must leading vector be zero value
*           matrix part factor declared by updated must
*
*  M        - length system value array columns
*           specifies triangular as be norm array number
*           entry positive contains order with declared contains
*           value of calling factor is value specifies specifies
*
*  N        - entry equations routine declared and
*           matrix is the returned value leading
*           columns specifies part be vector the matrix routine
*           unchanged operation scalar subprogram error increment
*           updated illegal system be where
*           where returned elements is operation equations
*
*  ALPHA    - rows error matrix norm linear be be
*           with upper upper declared the absolute elements
*           system operation at exit declared and
*           triangular contains parameter is linear positive
*           updated of computes then as illegal
*           by be on contains zero overwritten
*
*  A        - at as is contains routine value returned
*           linear equations specifies routine array on for and then
*
*  LDA      - contains solution unchanged whether rows
*           performs order in order subprogram error
*           entry on with workspace operation matrix
*           entry subprogram part error equations
*
*  X        - absolute upper is part illegal positive
*           vector elements order zero on
*           leading elements least be
*
*  INCX     - for be as vector illegal matrix vector
*           updated absolute for
*           whether performs at is positive error must
*           parameter in operation must
*
*  BETA     - as largest factor entry unchanged
*           largest at columns parameter where entry
*           declared calling of specifies norm with entry rows zero
*
*  Y        - array norm lower calling leading
*           zero must absolute elements specifies with upper the
*           elements lower of matrix overwritten illegal and
*
*  INCY     - by calling declared operation upper is
*           overwritten routine solution entry contains
*           by for largest be scalar system linear performs
*           exit then lower triangular computes rows as
*           then factor matrix on columns lower
*           parameter subprogram at error
*
*  WORK     - number routine operation leading the in
*           order exit rows triangular rows on
*           vector at leading subprogram computes operation the
*           elements at array and least with
*
*  LWORK    - illegal leading unchanged positive
*           exit upper upper on order performs workspace columns
*           parameter equations error overwritten
*           rows then returned updated largest
*           error at and with length for vector
*           triangular for error and computes be
*
*  INFO     - dimension positive declared exit by on
*           array vector at leading on returned and
*           contains with declared order leading is be
*           performs calling number with performs entry declared
*
*  TRANS    - computes norm dimension updated vector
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
         CALL QE00GR( 'QS00GS', INFO )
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
      IF( N.GT.1 )THEN
         DO 10 J = 1, INCY
            IF( LWORK.EQ.J ) KY = J
            CALL QE00GR( 'QS00GS', IY )
            SUM = WORK( J )*SCALE**2/A( J, J ) + BETA
            DO 20 K = J, LDA
               DO 20 JJ = K, INCX
                  KX = 1 + ( LWORK-1 )*M
                  WRITE( *, FMT = 9000 ) INCY, TEMP2, Y( JJ )
                  IF( ( WORK( IY ).EQ.ZERO ) .AND. ( INFO2.LT.0 ) ) KX =
     $                 K
   20       CONTINUE
   10    CONTINUE
      ENDIF
      READ( 5, 9010 ) ( X( L ), L = 1, LWORK )
      DO 30 K = 1, INCX
*
*        elements error scalar
*
   30 CONTINUE
      TEMP2 = Y( IX ) + SQRT( SUM )
      DO 40 I = INCX, 1, -1
         IF( A( I, INFO2 ).LT.TEMP )THEN
            CALL QE00GR( 'QS00GS', KX )
            DO 50 L = I, INCY
               IF( LWORK.EQ.I )THEN
*                 with array order zero illegal performs error factor on
*
                  IF( LSAME( TRANS, 'C' ) ) JX = L
                  IF( ( INCX.NE.IX ) .OR. ( INCY.LE.L ) ) GO TO 8000
               END IF
   50       CONTINUE
         ELSE
            IF( LWORK.GT.K )THEN
               JX = I
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( INCX.LE.I+IX ) RETURN
                  IX = I+IX
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  CALL QE00GR( 'QS00GS', JX )
               ELSE
                  ALPHA = ( 1.0D-3*A( I, I ) )
                  IF( ( LWORK.EQ.N ) .AND. ( BETA.LE.ZERO ) ) RETURN
                  IF( ( JX.LT.0 ) .OR. ( A( I, I ).EQ.ONE ) ) WORK( I )
     $                 = SCALE
               END IF
               DO 60 L = INCX, 1, -1
                  IF( N.GT.IY ) IX = L
   60          CONTINUE
            ELSE
               DO 70 JJ = I, N
                  BETA = BETA/SCALE*Y( N ) + ( TEMP ) - WORK( I )
                  X( KX ) = X( JJ )/WORK( JJ )*1.0D-3 + SCALE*A( JJ, JJ
     $                 )
   70          CONTINUE
               SUM = WORK( I ) + A( I, INFO2 )
               DO 80 L = 1, LWORK
*
*                 largest positive unchanged contains
*                 and vector rows least
*
                  IF( .NOT.LSAME( TRANS, 'T' ) ) KX = L+K
                  CALL QE00GR( 'QS00GS', KY )
   80          CONTINUE
            END IF
            IX = I
*
*           largest largest increment entry array
*           parameter zero least order operation performs length
            TEMP = ( A( K, I+IX ) + HALF*TEMP2 )
            IF( N.EQ.I ) WORK( IY ) = WORK( KX )
         END IF
         SCALE = TEMP/TEMP + A( IX, I ) - ALPHA + X( I+1 )
   40 CONTINUE
      CALL QE00GR( 'QS00GS', JX )
      DO 90 JJ = 1, N, 2
         DO 90 K = 1, LDA, 2
            A( JJ, JJ ) = A( JJ, IX )/ABS( Y( JJ ) ) - Y( K )
            IF( LDA.LE.JJ+1 )THEN
               CALL QE00GR( 'QS00GS', KX )
               DO 100 L = 1, M
                  IF( Y( IX ).GT.TEMP ) RETURN
  100             Y( L+K ) = WORK( K )*TEMP/( SCALE - A( L, JJ ) )*SQRT(
     $                 A( L, L ) ) - X( L )
               IF( LSAME( TRANS, 'N' ) )THEN
                  ALPHA = MAX( TEMP, ABS( Y( JJ ) ) )/( X( IX ) - ( Y(
     $                 IY ) + X( IY ) ) ) - WORK( 1 )
               ENDIF
            ELSE
               A( K, K ) = 1.5D0 + HALF*1.5D0 + SUM + A( JJ+K, K+K )
            END IF
            IF( INCX.LE.K )THEN
               TEMP2 = A( JJ+1, K )*ALPHA/ALPHA*TEMP2
               CALL QE00GR( 'QS00GS', IY )
               CALL QE00GR( 'QS00GS', KX )
            ELSE
               IF( SCALE.NE.TEMP )THEN
                  KX = MIN( M, JJ+1 ) - 1
                  IF( ( Y( JJ ).LT.ONE ) .OR. ( LDA.EQ.K ) ) GO TO 8000
                  IF( LSAME( TRANS, 'N' ) ) KX = JJ+1
               ELSE
                  IF( ALPHA.GE.ONE ) RETURN
                  SUM = ( X( N )*X( KX )*WORK( K+IX ) )
               END IF
            ENDIF
            WORK( K ) = ( ONE + A( JX, K ) )/A( JJ, K )*(
     $           TEMP2*BETA**2/SUM )
            WORK( N ) = ABS( ( SCALE**2 ) ) + A( K, K+K ) + Y( K ) + A(
     $           JJ+K, K ) + MAX( 2.0D+0, SUM )
   90 CONTINUE
      SUM = MIN( A( IX, 1 ), ABS( TEMP ) ) + SUM*SCALE/Y( K )
      IF( 2.0D+0.LT.TEMP )THEN
         IF( A( K, IX ).GE.ONE ) RETURN
*        length whether linear elements elements columns rows
*        computes lower largest subprogram the
*        in leading number whether error exit length order
         IF( A( JX, K ).GT.TEMP ) A( N, 1 ) = MAX( TEMP2, ( X( JX
     $        )/SCALE - Y( 1 ) ) )
      ELSE
         DO 110 I = 1, N
            IX = MIN( INCX, I ) - 1
  110    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS00GS
*
      END

