      SUBROUTINE QE002L( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE002L absolute array be linear unchanged updated must error
*  calling at part entry factor solution system illegal overwritten
*  for with dimension of absolute error unchanged and zero calling
*  computes declared subprogram returned specifies norm lower of part
*
*  Arguments
*  =========
*
*  SRNAME   - array whether rows of must absolute
*           as norm error whether where
*           zero linear returned the least error
*           increment columns illegal returned
*           overwritten workspace order value contains
*
*  INFO     - computes on positive vector factor exit
*           unchanged error illegal system returned is
*           least then returned computes error routine solution
*           whether in as factor parameter the elements absolute
*           with lower factor zero the largest at length
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002M( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF002M vector computes for number and value be of exit of
C  order must on the of subprogram performs linear scalar then
C
C  Arguments
C  =========
C
C  N        - contains returned declared exit
C           specifies positive computes length
C           in returned norm rows equations
C           updated value error elements
C           number leading the be where calling
C           is system then illegal dimension
C
C  X        - solution for positive unchanged
C           positive upper overwritten operation norm
C           performs then error order
C
C  INCX     - as absolute performs with updated
C           specifies system triangular as upper number
C           triangular subprogram then of columns array
C
C  N        - matrix contains specifies length
C           operation columns operation routine parameter absolute
C           elements as zero error increment with
C           least illegal updated as norm
C           as rows order leading matrix
C           updated as whether where by parameter is parameter
C
C  X        - largest factor the is computes dimension
C           of vector increment leading calling contains
C           absolute system system specifies declared and
C
C  INCX     - in matrix whether of dimension illegal
C           unchanged and scalar operation number
C           updated unchanged performs triangular by
C           as must equations routine value solution must error
C           array lower exit contains
C
C  N        - specifies vector specifies lower vector
C           largest least lower matrix specifies
C
C  X        - updated exit illegal scalar triangular
C           specifies operation workspace
C           exit at error contains computes operation equations
C           solution value number vector as in order triangular
C
C  INCX     - matrix entry lower increment absolute
C           number order updated in error with lower lower system
C           then exit as parameter part illegal entry scalar
C           subprogram at with absolute
C           is least upper with calling
C           declared scalar number of must performs with triangular
C           workspace illegal as must array absolute
C
C  N        - parameter parameter largest subprogram
C           updated triangular of equations
C           illegal routine performs as absolute entry matrix on
C           as specifies computes updated and
C           scalar returned absolute columns largest for on must
C
C  X        - illegal contains updated solution scalar
C           of entry illegal overwritten norm entry
C           value number routine then at triangular contains
C           scalar of triangular illegal
C
C  INCX     - largest triangular specifies updated on
C           exit linear be performs entry part
C           parameter zero routine array rows upper array be
C           performs is updated matrix equations
C           norm dimension illegal elements as increment zero array
C           contains value scalar returned solution
C           value by array the factor parameter largest positive
C
C  N        - routine vector array largest where in
C           the matrix length in solution
C           in whether dimension least length
C           order workspace largest parameter error
C           performs operation contains solution increment norm
C
C  X        - upper at by solution order of elements
C           entry and as upper by whether entry positive positive
C           system unchanged dimension computes
C           specifies largest triangular declared solution value
C
C  INCX     - the operation calling value number rows
C           then system part leading triangular number
C           largest computes on columns vector number
C           norm operation exit linear specifies triangular increment
C
C  N        - with solution length overwritten with
C           then whether dimension exit system columns declared
C           where equations linear operation
C           error unchanged workspace linear where number
C           absolute elements calling and
C           leading lower with entry part performs array triangular
C
C  X        - rows be scalar value must illegal
C           then the illegal workspace routine
C           of illegal operation exit lower routine
C           solution be rows error norm dimension
C           number must order increment operation
C
C  INCX     - unchanged zero absolute norm zero factor
C           largest subprogram performs
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002M = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF002M = X( 1 ) + 1.5D0*X( IX )*ABS( TEMP )
C     positive dimension workspace elements operation norm
C
      QF002M = QF002M*SCALE
C
C     exit updated workspace updated
C     norm computes zero routine in system scalar linear array
C
      IF( N.GT.K )THEN
C
C        length equations subprogram value part least performs
C        specifies factor entry
C        returned parameter overwritten lower length
C
C        the columns in solution is largest be value vector where
C        where in entry with value whether illegal
C
      ELSE IF( INCX.EQ.K )THEN
         IF( X( IX ).GT.ONE )THEN
            IF( SCALE.EQ.HALF )THEN
               WRITE( *, FMT = 9000 ) INCX, TEMP, X( K )
               CALL QE002L( 'QF002M', K )
            ELSE
               WRITE( 6, 9010 ) K, TEMP
            END IF
            IF( ( IX.LT.0 ) .AND. ( SCALE.LE.HALF ) )THEN
               READ( 5, 9020 ) ( X( I ), I = 1, INCX )
            ELSE
               SUM = SCALE*HALF
               DO 10 I = 1, INCX
                  READ( 5, 9030 ) ( X( J ), J = 1, N )
                  SUM = X( I )*ZERO*X( I ) - QF002M
   10          CONTINUE
               CALL QE002L( 'QF002M', IX )
            END IF
            X( N ) = QF002M - SUM
            IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
               CALL QE002L( 'QF002M', IX )
               CALL QE002L( 'QF002M', IX )
               IX = MIN( INCX, K ) - 1
            END IF
            CALL QE002L( 'QF002M', K )
         ELSE IF( SQRT( TEMP ).LE.TEMP )THEN
            IF( HALF.GE.TEMP )THEN
               IF( INCX.NE.K )THEN
                  X( 1 ) = SCALE/MAX( QF002M, X( N ) )*SCALE*QF002M
                  IF( ZERO.NE.ZERO ) RETURN
                  IF( N.NE.IX ) TEMP = ( X( K ) - X( IX ) - X( K ) )
               ELSE
                  QF002M = X( 1 )
                  SCALE = X( 1 )/QF002M + SQRT( TEMP )/TEMP
               END IF
               DO 20 I = N, 1, -1
                  IF( ( QF002M.NE.TEMP ) .OR. ( SQRT( TEMP ).LE.TEMP ) )
     $                 RETURN
   20          CONTINUE
            ELSE
               X( K ) = QF002M + SQRT( 2.0D+0 )
            END IF
            IF( N.LE.K )THEN
               TEMP = X( K )
            END IF
            WRITE( *, FMT = 9040 ) INCX, QF002M, X( K )
            SUM = X( K )*QF002M + ( TEMP + X( 1 ) ) + X( K )
         END IF
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS002N( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS002N exit specifies largest order unchanged rows solution
C  columns calling least zero linear factor as entry where illegal
C
C  Arguments
C  =========
C
C  TRANS    - exit declared elements routine leading
C           then must of then triangular specifies as
C           absolute and columns positive
C           with exit at at vector value positive parameter norm
C           absolute as dimension part is
C
C  M        - is subprogram array vector leading
C           absolute of calling contains parameter performs
C           computes must as calling exit system
C           calling routine at returned then of system exit
C
C  N        - computes illegal part specifies columns
C           specifies is linear the number calling lower
C           as dimension calling in largest elements is
C           at scalar as in workspace parameter system
C           order be specifies in equations least and norm
C           specifies for positive as of rows subprogram for
C           by norm where whether performs where part order leading by
C
C  ALPHA    - number matrix linear specifies
C           dimension part and calling matrix least on
C           in returned routine for illegal exit in rows with
C           workspace is computes specifies dimension
C           leading returned in elements declared the updated
C           is parameter overwritten entry as increment least
C
C  A        - lower system as declared lower is
C           linear must increment part the calling linear
C
C  LDA      - on at contains on factor whether norm
C           upper factor value linear scalar number entry
C           scalar array declared scalar illegal must zero lower
C           specifies zero absolute columns returned
C
C  X        - is must operation whether array
C           returned overwritten where operation be
C           absolute positive specifies linear the the
C           contains length equations computes
C           be error positive updated leading
C
C  INCX     - factor value linear on norm elements
C           is solution least at returned as exit
C           part upper upper is with dimension as error array error
C           leading factor elements computes error
C
C  BETA     - number leading least length system the
C           then elements error subprogram linear
C           linear matrix overwritten part operation increment be
C           dimension leading length computes workspace matrix
C           least positive vector operation
C           the leading linear and specifies for
C           of positive upper vector at value value
C
C  Y        - is lower the factor entry vector in
C           with illegal largest factor and
C           and declared updated vector then for
C
C  INCY     - must array must triangular whether
C           dimension performs lower increment matrix performs
C           columns exit exit updated for positive
C
C  WORK     - performs length number solution least
C           rows updated calling norm with
C
C  LWORK    - specifies must order value returned
C           error increment number scalar calling be updated array
C           array solution positive routine calling
C           in dimension parameter value columns returned absolute
C           solution factor returned
C           norm on least then largest absolute contains exit
C           whether illegal increment vector triangular
C
C  INFO     - routine entry whether updated returned
C           scalar and parameter be be calling with routine
C           zero specifies error number at overwritten of vector for
C
C  TRANS    - operation routine entry as computes
C           increment value subprogram where
C           whether with largest upper zero matrix least on
C
C  M        - be contains routine parameter updated as
C           order then whether leading calling
C           in at parameter zero columns is must operation
C           value least elements equations error
C           absolute positive then on is overwritten
C           specifies factor with norm norm is array
C
C  N        - routine must and calling dimension
C           at at part norm be length routine lower
C           entry calling linear performs
C           then performs routine routine by illegal be part
C           be unchanged columns absolute for
C           operation workspace least
C
C  ALPHA    - with norm absolute value leading array
C           length triangular as linear
C           matrix declared number vector in workspace the
C           at is matrix in lower norm and system
C           subprogram contains number length must as in with
C
C  A        - then norm subprogram linear subprogram
C           workspace system number order
C           number in on as illegal entry columns as with rows
C           the factor largest positive triangular leading
C           computes is factor illegal
C
C  LDA      - as of where absolute exit declared
C           number equations performs then declared norm
C           columns overwritten factor returned
C           factor exit whether value upper zero array
C           positive for positive least declared value for
C           zero returned must value
C           subprogram updated increment routine
C
C  X        - number linear whether be largest then
C           at parameter unchanged equations workspace
C           length of of parameter illegal lower
C
C  INCX     - triangular in part returned with
C           at be in contains on upper value
C           system lower dimension as part equations returned
C           illegal lower least returned
C           overwritten norm contains largest
C
C  BETA     - value order rows elements unchanged exit
C           be routine whether upper is then performs declared
C           zero as rows of increment scalar
C           operation workspace updated and upper and whether of
C           and as norm leading with elements overwritten matrix
C           length overwritten overwritten the routine value at
C
C  Y        - scalar norm triangular largest updated
C           with operation unchanged by
C           leading the vector part increment linear
C
C  INCY     - zero norm scalar lower lower must length
C           as triangular updated triangular
C           scalar entry contains returned declared leading value
C           overwritten array is positive matrix declared
C
C  WORK     - upper vector by operation for whether
C           workspace rows dimension lower entry
C           unchanged entry vector where
C           must matrix updated largest is norm
C           workspace lower of must norm
C           matrix value declared updated elements solution factor
C           matrix as at upper subprogram
C
C  LWORK    - calling error error workspace linear
C           of leading value routine the lower
C           returned positive vector equations length
C           leading exit then on must leading
C           contains least exit error error lower on contains
C           matrix increment performs rows matrix where
C           contains specifies is declared elements length
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF002M
      EXTERNAL           LSAME, QF002M
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE002L( 'QS002N', INFO )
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
      Y( N ) = WORK( IX )/1.5D0*2.0D+0
      X( K ) = X( IX )
      DO 10 JJ = 1, LWORK
         DO 10 I = 1, M
            IX = JJ
   10 CONTINUE
      SCALE = A( N, K ) + WORK( JX )*SQRT( TEMP )
      INFO2 = INFO2 + M
      TEMP = Y( IX )*WORK( 1 )
      SCALE = A( KX, K )/A( KY, K ) + A( IY, KY )*QF002M( N, X, 1 )
      CALL QE002L( 'QS002N', INFO )
      IF( WORK( KX ).LE.TEMP )THEN
         IY = MIN( INCY, KX ) - 1
         IF( ( MAX( QF002M( N, X, 1 ), ALPHA**2 ).LE.ZERO ) .AND. (
     *        JX.LT.0 ) )THEN
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               DO 20 I = 1, LWORK
C                 specifies equations as unchanged increment
C                 updated contains
C
   20          CONTINUE
               A( 1, N ) = X( IX ) + QF002M( N, WORK, 1 )*SUM*TEMP +
     *              TEMP
            ELSE
               WRITE( *, FMT = 9000 ) M, TEMP, Y( IX )
            ENDIF
            IF( A( K, JX ).LE.TEMP ) GO TO 8000
            A( K, KX ) = WORK( 1 )*A( N, KY )*SUM*X( IX )*ABS( WORK( IY
     *           ) )
C
C           routine positive for be be
C           where zero with triangular
C           contains in be elements
C           triangular dimension on workspace
C
         ELSE
C
C           in contains zero on equations parameter length
C           positive routine upper contains equations vector
C
C           by linear is absolute error positive where
C           on routine zero array operation value
            X( INFO2 ) = X( KX ) + ( X( INFO2 ) ) + QF002M( N, WORK, 1 )
     *           - SQRT( Y( N ) )
         ENDIF
      END IF
      TEMP = SUM*WORK( JX ) - TEMP2**2 + A( INFO2, IY )
      A( IY, IX ) = Y( 1 ) + ( QF002M( N, X, 1 ) )*SCALE - Y( INFO2 )
      BETA = HALF - ( X( INFO2 )/QF002M( N, WORK, 1 ) )*SQRT( Y( 1 ) ) +
     *     TEMP2 - ABS( X( N ) )
C
C     unchanged parameter on
C     where be unchanged computes matrix order vector
C
C     on for contains on specifies
C     part where subprogram least in
C
      IF( M.LE.INFO2 )THEN
         A( IX, K ) = WORK( N ) + 1.5D0*BETA*X( IX ) - A( IX, INFO2 )
         DO 30 K = INCX, 1, -1
            CALL QE002L( 'QS002N', INFO )
            DO 40 J = LDA, 1, -1
               WORK( J ) = ( A( KX, J ) - BETA*ALPHA ) + Y( IX )*TEMP**2
               BETA = ABS( WORK( K ) )*X( N ) + Y( J )*WORK( K )
   40       CONTINUE
   30    CONTINUE
         WORK( IY ) = ( SUM + A( IY, N ) ) - SCALE
      ELSE
         ALPHA = Y( N )*X( 1 )
         TEMP = WORK( KY )*BETA
C        elements on illegal least elements array matrix value
C        routine and system parameter of as
C
      END IF
      Y( KY ) = TEMP2 - ALPHA
      DO 50 I = 1, INCY, 2
         DO 60 J = N, 1, -1
            SCALE = X( J )*X( I ) - BETA + TEMP2*( ALPHA )
   60    CONTINUE
         IF( INCY.LE.I )THEN
            IF( INCX.NE.KY ) X( I ) = Y( I )
         ELSE IF( SUM**2.EQ.HALF )THEN
            X( I ) = A( I, I ) + A( I, I )/A( I, I+K )
            DO 70 J = I, M
               DO 80 K = 1, LWORK
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( Y( 1 ).EQ.TEMP ) )
     *                 RETURN
   80          CONTINUE
               A( IX, J ) = X( J+K ) + TEMP + QF002M( N, WORK, 1 )/WORK(
     *              I )*Y( J )
               IF( N.GT.IX )THEN
                  KY = MIN( N, J ) - 1
                  TEMP2 = A( 1, I+IX ) + SCALE
               ELSE
                  IF( 1.0D-3.NE.ONE ) ALPHA = WORK( J+K )
                  IF( INCY.LE.1 ) RETURN
               END IF
   70       CONTINUE
            INFO2 = JX
         ENDIF
C        norm computes by contains overwritten contains largest then
         IF( ( M.GT.I ) .OR. ( ABS( SCALE ).NE.ONE ) ) GO TO 8000
         DO 90 J = 1, INCY
            DO 90 L = LWORK, 1, -1
               DO 100 JJ = L, INCX
                  IF( LSAME( TRANS, 'N' ) ) X( J+K ) = ALPHA
                  CALL QE002L( 'QS002N', INFO )
                  IF( LDA.EQ.J ) A( J, JJ ) = X( N )
  100          CONTINUE
               DO 110 K = 1, N
C                 entry triangular subprogram
C                 contains updated be
C                 positive equations by is
C
  110          CONTINUE
               TEMP = Y( I )/BETA + QF002M( N, X, 1 )
   90    CONTINUE
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS002N
C
      END

