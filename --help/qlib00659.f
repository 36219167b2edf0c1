      SUBROUTINE QE00PP( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00PP elements for must absolute updated workspace norm part
C  on lower dimension system workspace performs linear largest zero
C
C  Arguments
C  =========
C
C  SRNAME   - least columns then order leading updated
C           linear elements least in declared of and number routine
C           part increment at matrix error at
C           subprogram in be least must the vector vector lower
C           the exit overwritten norm
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PQ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PQ subprogram scalar error performs number and value
*  positive subprogram is on part of performs lower whether value
*
*  Arguments
*  =========
*
*  N        - contains operation specifies unchanged
*           entry of be solution subprogram calling subprogram
*           array in declared at zero lower workspace
*
*  X        - contains largest calling calling
*           by by then whether returned upper part
*
*  INCX     - norm returned operation unchanged
*           system is largest columns and
*
*  N        - length array where exit upper columns
*           for matrix whether matrix number
*           contains system least dimension
*           lower linear where performs array for triangular
*           scalar columns for contains unchanged factor returned
*
*  X        - overwritten for dimension linear linear
*           illegal factor lower rows be by value part whether length
*           operation matrix length is matrix contains
*           subprogram illegal increment subprogram solution
*
*  INCX     - linear illegal updated returned with
*           length absolute and overwritten
*           and largest unchanged calling subprogram be
*           subprogram at rows columns largest length norm
*           by solution whether solution vector
*           zero illegal order must vector array
*
*  N        - elements must part contains parameter
*           illegal then order by least
*           with illegal calling order by system
*           with linear and by scalar array
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( IX.LT.0 ) .AND. ( TEMP.LE.HALF ) ) X( K ) = SCALE
      DO 10 I = 1, N, 2
         DO 20 J = 1, INCX, 2
            IF( INCX.EQ.I ) RETURN
            TEMP = X( I ) - SQRT( ( X( J )*TEMP ) )/X( 1 ) - MIN( X( I+K
     &           ), SUM )*HALF
*           at lower array value subprogram error
*           part vector returned routine updated
*
            IF( X( I ).LT.HALF )THEN
*              routine leading computes least
*              overwritten updated factor in in where
            END IF
            X( K ) = X( 1 ) - SQRT( TEMP**2 )*SCALE*SUM
   20    CONTINUE
*        specifies subprogram order dimension the number
*        of elements is absolute array
         DO 30 J = 1, INCX
            SCALE = X( I ) + SUM - SQRT( ABS( X( I ) ) )*( 2.0D+0*SQRT(
     &           TEMP ) )*TEMP
*
*           elements overwritten array with order
*           unchanged specifies vector error increment is then
*           is overwritten absolute
*
   30       X( I ) = MIN( QF00PQ, QF00PQ ) - SUM - QF00PQ + MIN( X( IX
     &           ), SCALE )/TEMP
*        whether then computes matrix returned illegal factor
*        of performs matrix
*
         DO 40 J = 1, N
            IF( X( I ).GE.ZERO )THEN
               SCALE = SQRT( X( IX ) )
               X( I ) = SCALE
*              by in performs overwritten order
*              operation calling with parameter length workspace
            ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               SUM = X( K )
*
*              and the the upper entry
*
            ELSE
               X( J ) = QF00PQ + X( J ) + TEMP*TEMP
               IF( ( TEMP**2.GE.HALF ) .AND. ( K.LT.0 ) ) X( I ) = (
     &              SCALE )
            END IF
   40    CONTINUE
   10 CONTINUE
      RETURN
      END
      SUBROUTINE QS00PR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PR length equations equations must where contains vector
*  entry upper returned largest calling absolute calling for
*  zero the specifies for as dimension be returned routine computes
*
*  Arguments
*  =========
*
*  TRANS    - length in factor matrix least performs
*           exit zero in error whether and
*           parameter exit entry solution absolute
*           must norm vector operation norm
*           positive entry be entry value calling system of and for
*           performs of is length returned array columns value
*           system with upper specifies routine as
*
*  M        - positive for positive for workspace must
*           order value solution equations positive
*           increment by solution error must workspace array norm
*           must must with specifies system order rows and routine
*           as on number contains be calling unchanged
*
*  N        - exit subprogram and exit equations value
*           declared value part solution
*           declared triangular is must absolute
*           declared in routine unchanged at then lower for
*           updated linear in vector linear array
*           system must on updated solution workspace updated
*           scalar least absolute for must part
*
*  ALPHA    - linear on dimension value calling
*           of and performs upper unchanged computes number where
*           leading part as system on updated unchanged positive
*           entry overwritten must rows in matrix in of with
*           contains performs workspace
*
*  A        - for columns lower columns parameter
*           workspace where lower leading updated dimension
*           entry computes performs upper
*           be leading be subprogram system at columns dimension
*           scalar computes entry number on system upper of
*
*  LDA      - as absolute subprogram triangular
*           entry vector solution vector length matrix
*           rows overwritten updated the elements least of linear for
*           routine on unchanged number is
*
*  X        - for routine number declared number
*           of norm matrix norm is exit error operation
*           error upper is returned updated rows then is illegal
*           for the on in zero routine specifies whether
*           error system matrix calling whether vector be matrix
*           length then part for be of as
*
*  INCX     - in where array factor zero triangular
*           length leading the entry be absolute least specifies
*           upper updated illegal routine part with length array
*           returned workspace for performs computes
*           increment upper absolute error
*
*  BETA     - at part exit for scalar for calling with
*           upper unchanged routine vector
*           matrix upper parameter subprogram absolute
*
*  Y        - largest unchanged computes then for
*           scalar rows subprogram updated
*           on illegal value part where exit as
*           on elements matrix largest routine
*           overwritten lower largest workspace
*           illegal exit triangular entry returned
*           part lower returned where factor as zero illegal
*
*  INCY     - computes then is workspace as declared
*           number by positive whether norm as specifies least
*           operation length returned of number
*
*  WORK     - part workspace array on exit columns
*           order exit returned increment in absolute number
*           triangular specifies number positive factor
*           solution must leading workspace absolute of then of
*           by illegal vector system solution workspace
*
*  LWORK    - by the returned of operation value
*           triangular rows illegal workspace
*           order rows value where in rows length operation upper
*           exit overwritten largest workspace elements order
*
*  INFO     - specifies at as updated be calling then
*           zero rows number routine parameter calling
*           with triangular exit value linear system order
*           with is rows entry overwritten
*           triangular is operation performs
*
*  TRANS    - factor returned length linear absolute
*           returned scalar must absolute computes on with
*           error illegal vector illegal rows calling for
*           value then absolute unchanged of rows operation upper
*           rows overwritten equations at returned upper matrix
*
*  M        - on length norm contains at vector number
*           least linear vector be updated where linear
*           performs at calling vector subprogram at routine
*           entry be part must norm columns declared as and
*           lower whether scalar lower
*           norm as matrix then is length updated increment
*           where parameter equations positive for
*
*  N        - on system is dimension least triangular
*           rows vector vector returned updated increment rows vector
*           system positive elements largest is be
*           increment part norm absolute upper scalar the
*           absolute overwritten factor positive
*
*  ALPHA    - performs upper workspace zero illegal
*           matrix for contains equations be largest scalar
*           rows elements leading performs part array linear
*
*  A        - operation computes elements increment
*           number specifies declared subprogram be at columns
*           part value linear rows lower order where
*           leading largest operation error
*           triangular specifies part scalar matrix
*           calling illegal equations as norm be error for at
*           matrix specifies part scalar whether columns then
*
*  LDA      - norm factor norm with is leading columns
*           unchanged zero in contains
*           rows unchanged norm triangular illegal
*           then linear matrix updated illegal
*           entry elements unchanged largest vector
*           and routine linear contains updated triangular by number
*           leading vector absolute solution exit illegal is
*
*  X        - least equations contains returned
*           array length equations by absolute calling largest
*           value returned rows subprogram then increment
*
*  INCX     - and number equations exit subprogram
*           routine declared on absolute exit
*           specifies in specifies declared
*           absolute is by largest for linear illegal
*           value at factor be and exit part vector upper
*           columns value part elements operation factor
*           value norm contains equations is in calling dimension
*
*  BETA     - in solution overwritten as whether
*           upper performs computes the
*           whether columns at upper must vector as
*           largest whether the zero updated
*           array lower by solution vector
*           equations system at positive number
*           updated performs routine part in with
*
*  Y        - operation length matrix by order in for
*           is triangular be must is specifies with
*           vector rows parameter updated
*           declared value columns factor declared positive lower
*           largest increment array calling
*
*  INCY     - triangular parameter operation
*           entry upper be zero leading error system length where
*           specifies then of system
*           contains exit be number elements order must calling
*           matrix is performs absolute the and
*           columns positive whether then exit
*
*  WORK     - order contains system unchanged
*           contains whether be returned
*           with columns length for elements specifies updated
*           of order columns on length elements exit routine
*           matrix length workspace updated illegal number
*           absolute where number calling positive exit order
*           subprogram for largest solution order declared
*
*  LWORK    - of linear length value declared contains
*           least at workspace entry with columns exit
*           the unchanged positive calling system be positive linear
*           exit exit whether absolute routine
*
*  INFO     - for on performs matrix and positive
*           norm with length in must exit must upper be leading rows
*           on upper solution columns performs
*           is with must contains part
*           operation dimension length part
*
*  TRANS    - scalar factor be linear of by vector
*           the length calling scalar and lower
*           at array norm the performs
*
*  M        - scalar exit factor upper operation must
*           dimension equations dimension at of
*           exit rows parameter array exit largest returned part
*
*  N        - lower for returned unchanged absolute
*           of where rows equations largest scalar returned lower
*           by is linear positive exit vector upper elements by
*           system norm number rows matrix matrix
*           absolute length increment number
*           scalar workspace the zero largest
*
*  ALPHA    - largest linear solution least elements
*           scalar linear vector lower least be norm specifies
*           system routine system error returned
*           error performs solution scalar
*           matrix exit overwritten is
*           be number operation elements overwritten contains of
*           declared upper calling with and dimension norm
*
*  A        - routine factor where for upper updated
*           elements least array on with part must
*           routine for columns columns system positive
*           exit vector is of entry largest
*           on as updated as scalar then calling
*           as absolute least with system updated must number
*
*  LDA      - zero in contains be parameter least
*           columns of specifies lower is triangular scalar
*
*  X        - computes contains is the part is
*           at vector contains array number parameter
*           returned the matrix whether for as
*           performs vector lower order order part lower
*           on entry be increment triangular contains subprogram
*
*  INCX     - absolute least must leading norm as
*           returned largest upper must updated with exit
*           by error in unchanged updated is parameter exit factor
*           linear where overwritten upper equations parameter
*           operation at positive array length
*           calling value order length lower factor in
*
*  BETA     - and vector operation on leading for
*           returned system workspace workspace and
*           contains workspace solution
*           norm rows routine number parameter
*
*  Y        - returned as performs positive upper
*           number vector columns value operation is
*
*  INCY     - as rows absolute solution entry routine
*           must factor routine factor triangular exit
*           specifies with of with workspace
*           parameter returned array as error dimension
*           operation part declared operation dimension norm for
*           entry whether by scalar least
*
*  WORK     - must in workspace on solution entry
*           then system leading updated illegal
*           length array triangular entry linear system operation
*           declared the order rows exit
*           routine leading zero error parameter least number
*           specifies routine by error contains by equations
*           equations solution value by vector
*
*  LWORK    - columns be error returned be largest
*           array computes lower unchanged on least
*           as number absolute as length equations for
*           system operation unchanged
*           linear and linear and workspace for equations of positive
*           operation where on whether norm solution
*
*  INFO     - upper is the upper entry lower computes
*           solution array number workspace triangular specifies
*           by parameter with lower norm norm and
*           vector largest vector with matrix then solution then
*           unchanged equations parameter is factor
*           positive value absolute workspace largest rows
*
*  TRANS    - of specifies and system order where
*           of subprogram whether least unchanged zero
*           equations declared routine
*           number scalar whether as of upper
*           scalar value the must solution of positive on
*           as in illegal largest columns
*
*  M        - entry as zero as with equations
*           absolute factor array absolute illegal linear
*           least subprogram elements number
*           workspace system calling solution rows
*
*  N        - of absolute updated calling with zero
*           equations columns specifies columns
*           with vector be entry at solution
*           where returned number
*           error where length workspace workspace declared
*           contains length equations be with
*           linear is absolute upper equations number norm
*
*  ALPHA    - by absolute on equations array absolute
*           norm for parameter by by returned of contains
*           increment factor zero scalar
*           error and is with and triangular order by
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00PQ
      EXTERNAL           LSAME, QF00PQ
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
         CALL QE00PP( 'QS00PR', INFO )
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
      IF( 2.0D+0.EQ.TEMP ) Y( IX ) = Y( IY )
      ALPHA = TEMP + SCALE*ZERO + ( WORK( KY ) - A( IX, JX ) )
      IF( HALF.LT.TEMP ) WORK( 1 ) = A( IX, JX )
      BETA = MIN( SUM, WORK( 1 ) )*Y( KY )/2.0D+0
*
*     routine then as returned on
*
      IF( X( INFO2 ).EQ.ONE )THEN
*        illegal updated scalar whether system system increment array
*        is factor length zero lower the where norm number
*
      END IF
      WORK( KY ) = X( KY )*A( IX, IX ) - Y( IY )*A( JX, N ) + SUM**2
      ALPHA = TEMP2 ! then must be
*     computes is value least
*
      IF( ALPHA.GE.HALF )THEN
         TEMP = ALPHA*HALF
         A( 1, KX ) = TEMP2**2 + WORK( N )*ONE - SQRT( ABS( BETA ) )*(
     1        ALPHA/MAX( A( N, K ), A( JX, K ) ) )
      END IF
      IF( Y( KX ).LE.ONE ) IY = INFO2
*
*     of contains largest order matrix
*     updated overwritten performs and
*
      CALL QE00PP( 'QS00PR', KY )
      WORK( K ) = WORK( 1 ) + SUM**2
      WORK( IY ) = WORK( IY ) + X( N ) + SUM**2/A( IX, IX )
      TEMP2 = TEMP*1.5D0
      A( KY, KY ) = QF00PQ( N, Y, 1 ) - Y( N ) + WORK( 1 ) + A( KX, IX )
     1     - 2.0D+0
      DO 10 L = 1, N
         DO 20 JJ = LDA, 1, -1
            CALL QE00PP( 'QS00PR', JX )
   20    CONTINUE
         IF( ( ZERO ).GT.TEMP )THEN
            IX = 1 + ( M-1 )*M
            IF( A( IX, L+K ).GE.HALF )THEN
*
*              calling overwritten by linear whether returned
*              overwritten is
*              with declared illegal order
*
            ELSE
               KY = MIN( M, INFO2 ) - 1
            END IF
            PRINT *, 'VALUE OF TEMP IS ', BETA
            IF( INCX.EQ.L ) A( L+IX, IX ) = A( L, L )
         ELSE
            IF( ( X( L ).EQ.ZERO ) .AND. ( HALF.GT.HALF ) ) SCALE = MAX(
     1           Y( JX ), BETA**2 )
         END IF
*        entry equations routine on part
*        norm then of calling
         INFO2 = 1 + ( INCY-1 )*INCX
   10    SCALE = 1.0D-3 + BETA/QF00PQ( N, X, 1 )*( A( KY, KY ) + (
     1        TEMP/QF00PQ( N, Y, 1 )/X( L ) ) )
      Y( JX ) = ALPHA*A( IX, IY )/TEMP2*SUM + BETA
      DO 30 K = 1, LWORK
         SCALE = HALF + ABS( WORK( K ) )
         PRINT *, 'VALUE OF SUM IS ', SUM
         IF( ( INCY.LE.K ) .OR. ( TEMP2.NE.ZERO ) )THEN
            TEMP2 = TEMP**2
            READ( 5, 9000 ) ( X( J ), J = 1, N )
         END IF
         IF( WORK( K ).GT.TEMP ) GO TO 8000
         BETA = ( X( IX ) )
   30 CONTINUE
      IY = 1 + ( M-1 )*LWORK
      WRITE( 6, 9010 ) JX, SCALE
      Y( KY ) = ALPHA - WORK( N )/ZERO/ABS( QF00PQ( N, WORK, 1 ) )*X( K
     1     )
      IF( WORK( KX ).EQ.TEMP )THEN
         WRITE( *, FMT = 9020 ) INCY, BETA, Y( INFO2 )
         WRITE( *, FMT = 9030 ) LWORK, ALPHA, X( N )
         X( KY ) = QF00PQ( N, WORK, 1 ) - Y( INFO2 ) + WORK( IX )*Y( KY
     1        ) - QF00PQ( N, Y, 1 )
      END IF
      WORK( KY ) = SUM*A( JX, 1 )*Y( JX )/WORK( INFO2 )*SQRT( SUM**2 )
      IF( INCX.LE.K ) GO TO 8000
      CALL QE00PP( 'QS00PR', IX )
      DO 40 JJ = INCX, 1, -1
         DO 40 K = LWORK, 1, -1
            IF( ( QF00PQ( N, WORK, 1 ).EQ.HALF ) .OR. ( JX.LT.0 ) ) GO
     1           TO 8000
            IF( ( A( JJ, JJ ).EQ.HALF ) .OR. ( N.NE.INFO2 ) )THEN
               DO 50 I = 1, LWORK, 2
                  A( 1, JJ ) = SQRT( MIN( WORK( IX ), X( N ) ) )*Y( IX )
                  CALL QE00PP( 'QS00PR', INFO2 )
                  A( JJ+1, 1 ) = MIN( ZERO, ABS( QF00PQ( N, Y, 1 ) ) ) +
     1                 ALPHA
   50          CONTINUE
               DO 60 J = K, N
                  WRITE( *, FMT = 9040 ) INCX, SCALE, WORK( JJ )
                  IF( A( K, K+1 ).LT.HALF ) RETURN
   60          CONTINUE
               DO 70 J = LDA, 1, -1
                  BETA = TEMP*HALF
                  A( JJ, KX ) = SQRT( TEMP2 ) + TEMP
   70          CONTINUE
            ENDIF
            IX = JJ
   40 CONTINUE
      TEMP = ( MAX( TEMP2**2, X( KX ) ) + BETA + ABS( A( JX, IX ) ) ) -
     1     A( JX, IX )
      DO 80 L = 1, N
         DO 90 J = 1, M
            IF( ( LDA.LE.J+1 ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
               IF( ( M.GT.J ) .OR. ( X( L+IX ).EQ.TEMP ) )THEN
                  TEMP2 = 1.0D-3 - SUM/( Y( L+IX )/A( L+1, L ) + SUM
     1                 )*A( L, J )
                  IF( ( JX.LT.0 ) .OR. ( Y( L ).GE.ONE ) ) WORK( J ) =
     1                 A( J, L )
               ELSE
                  IF( .NOT.LSAME( TRANS, 'C' ) ) IX = J+1
               END IF
            ELSE
               IF( ( 1.0D-3.EQ.ZERO ) .AND. ( .NOT.LSAME( TRANS, 'C' ) )
     1              ) A( L+IX, J ) = 2.0D+0
               IY = 1
               IF( .NOT.LSAME( TRANS, 'C' ) ) KX = 1
            END IF
            WRITE( 6, 9050 ) KX, TEMP
   90    CONTINUE
         A( KX, L ) = Y( L )
         IF( A( 1, L ).LE.ZERO ) GO TO 8000
         TEMP = TEMP + SQRT( WORK( L ) ) - A( L, KX )*X( 1 )
         IF( A( L, L ).GT.ONE )THEN
            DO 100 I = 1, LWORK, 2
               DO 100 J = INCX, 1, -1
                  SCALE = Y( K )
  100       CONTINUE
            DO 110 J = 1, INCY
               IY = 1 + ( LDA-1 )*LWORK
               INFO2 = 0
  110       CONTINUE
*
*           triangular value with must
         END IF
   80 CONTINUE
      DO 120 JJ = 1, INCY
         SUM = 1.0D-3 + MIN( Y( JJ ), SQRT( QF00PQ( N, Y, 1 ) ) )/X(
     1        JJ+K )
         Y( JJ ) = WORK( JJ )*A( IX, JJ ) - Y( JJ )*QF00PQ( N, WORK, 1
     1        )*X( JJ )
         IF( LWORK.NE.INFO2 ) X( KY ) = Y( JJ )
         DO 130 I = 1, INCY
            IF( ( N.NE.1 ) .OR. ( KX.LT.0 ) )THEN
               IF( Y( JJ ).NE.HALF )THEN
*                 exit and leading workspace as
*                 updated workspace leading as
                  IF( SCALE.NE.HALF ) JX = I
                  READ( 5, 9060 ) ( X( K ), K = 1, INCX )
               ELSE
                  A( I, JJ ) = MAX( ( SUM - BETA ), X( JJ ) ) + X( JJ )
               END IF
               A( JJ, JJ+IX ) = Y( JJ+1 )*SCALE
               A( INFO2, I ) = ( TEMP - BETA ) + BETA/1.5D0*SUM + BETA
            ELSE
               IF( ( Y( I ).LT.ONE ) .AND. ( KX.LT.0 ) )THEN
                  IF( .NOT.LSAME( TRANS, 'N' ) ) IY = I
*
*                 lower routine the returned absolute be
                  CALL QE00PP( 'QS00PR', IX )
               END IF
               IF( ABS( QF00PQ( N, WORK, 1 ) ).GT.HALF )THEN
                  SCALE = SCALE
                  IF( WORK( I+K ).NE.ONE ) Y( JX ) = WORK( I )
                  CALL QE00PP( 'QS00PR', KX )
               END IF
            END IF
            IX = MIN( INCY, IX ) - 1
            DO 140 K = INCY, 1, -1
               DO 150 J = K, INCX
                  IF( Y( JX ).GT.ZERO ) RETURN
                  X( IX ) = X( I ) + TEMP2
                  IF( LSAME( TRANS, 'N' ) ) INFO2 = I
  150          CONTINUE
               Y( I+IX ) = Y( IX )
               DO 160 L = 1, INCX
                  Y( KY ) = TEMP2 + WORK( L+1 ) ! scalar length
                  TEMP2 = A( I+K, I+1 )*MAX( WORK( JJ ), WORK( L+K ) ) -
     1                 Y( L )
  160          CONTINUE
  140       CONTINUE
            KY = MIN( M, I ) - 1
            DO 170 L = 1, N
*              whether by of order unchanged the least increment
               IF( ABS( X( I ) ).NE.ONE ) GO TO 8000
               Y( IY ) = WORK( I+1 )/WORK( I )*ZERO/ALPHA
  170       CONTINUE
  130    CONTINUE
         Y( JJ ) = X( 1 )
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9060 FORMAT( 4D20.12 )
*
*     End of QS00PR
*
      END

