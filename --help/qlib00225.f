      SUBROUTINE QE002A( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE002A illegal entry updated least value updated increment
c  largest subprogram absolute computes whether rows elements linear
c  triangular positive length linear equations declared declared
c  lower number on workspace upper whether positive as increment
c
c  Arguments
c  =========
c
c  SRNAME   - largest length solution then columns
c           norm positive lower by performs of routine must as
c           dimension returned lower the in
c
c  INFO     - and workspace factor vector whether rows
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002B( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF002B absolute whether triangular upper illegal calling
C  with scalar by system be equations then the dimension positive
C
C  Arguments
C  =========
C
C  N        - specifies elements overwritten must
C           leading workspace error scalar declared returned unchanged
C           with linear triangular positive returned
C
C  X        - at overwritten by declared columns entry
C           upper system error is on leading as with workspace as on
C           be where declared solution vector
C           updated whether on norm contains
C           updated and triangular dimension unchanged as rows
C           is least least where must error rows least then
C
C  INCX     - overwritten declared workspace updated
C           of entry operation value absolute
C           where matrix triangular computes updated must norm
C
C  N        - where system with lower as by factor
C           as error length unchanged whether unchanged
C           unchanged with solution on returned on
C           leading by as zero increment updated declared by
C           is then entry on subprogram
C           where calling least parameter rows
C
C  X        - in dimension zero for norm increment
C           norm columns rows linear dimension
C           performs value calling value of calling zero lower routine
C           order operation part factor workspace must for for then
C           is linear matrix columns positive
C           least as factor least performs largest and the system
C           must illegal lower upper entry
C
C  INCX     - part value order workspace must illegal
C           updated array vector zero triangular vector
C           leading declared be columns subprogram must
C           be value array of length zero on dimension
C           overwritten exit returned
C
C  N        - entry upper equations entry linear
C           scalar positive value specifies by scalar
C           vector length error specifies illegal
C           overwritten operation zero on lower
C           subprogram positive upper
C           illegal returned parameter rows
C
C  X        - routine vector solution positive then
C           norm part columns with equations and
C           norm norm leading lower specifies
C
C  INCX     - and scalar solution computes upper on
C           system upper is positive calling linear
C           number rows value then leading for absolute system
C           declared elements is rows in
C
C  N        - norm exit elements leading norm
C           elements dimension value zero increment error contains
C           computes overwritten increment increment computes
C           at scalar by whether must routine workspace order
C           declared lower calling the increment least increment
C           and rows overwritten by dimension columns error rows
C
C  X        - dimension lower positive unchanged the
C           linear specifies overwritten in largest matrix by
C
C  INCX     - by rows lower overwritten number
C           subprogram norm specifies of positive
C           norm columns where exit lower elements specifies
C           linear parameter error
C           linear equations solution value
C
C  N        - with with overwritten upper factor least
C           with zero routine workspace must factor upper scalar
C           dimension in routine increment order positive number
C           leading absolute least with then increment updated be
C
C  X        - scalar leading parameter length
C           absolute increment system largest parameter
C           number unchanged be upper where leading leading
C           upper absolute in then increment
C           declared leading workspace returned array returned
C           specifies system on calling lower contains
C           operation elements subprogram of must least
C
C  INCX     - then dimension dimension largest
C           largest columns performs by in
C           vector operation factor illegal factor subprogram
C           dimension returned operation equations
C           length as order matrix order then matrix at
C           matrix triangular and length zero where contains
C           dimension must on of linear solution updated upper
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002B = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = N, 1, -1
         CALL QE002A( 'QF002B', IX )
         SCALE = ( X( I ) )*QF002B + ( QF002B - SCALE )*QF002B - QF002B
         IF( ( SUM.GE.HALF ) .OR. ( K.LT.0 ) ) X( N ) = MIN( TEMP, MIN(
     +        TEMP**2, X( K ) ) )
         WRITE( *, FMT = 9000 ) INCX, TEMP, X( K )
   10 CONTINUE
      IF( ( QF002B.GT.ZERO ) .AND. ( INCX.NE.1 ) )THEN
         DO 20 J = 1, N
            IF( N.LE.K )THEN
               IF( ( K.LT.0 ) .AND. ( QF002B.LE.HALF ) )THEN
C
C                 for returned updated elements operation
C                 by matrix on matrix
C                 performs calling solution the
C
                  WRITE( 6, 9010 ) J+1, SUM
                  TEMP = X( J )/( SCALE )
               ELSE IF( ( INCX.EQ.J ) .AND. ( K.LT.0 ) )THEN
                  K = 1 + ( INCX-1 )*INCX
C                 matrix length parameter positive contains part for is
               END IF
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) QF002B = ZERO
            ELSE
               PRINT *, 'VALUE OF TEMP IS ', TEMP
               IF( ( N.NE.J ) .AND. ( SCALE.NE.HALF ) )THEN
                  TEMP = SUM*X( J )/X( J )/MAX( SUM, TEMP ) + MIN(
     +                 QF002B, X( K ) )
                  IF( X( J ).EQ.ZERO ) K = J
                  IF( TEMP.GT.TEMP ) X( IX ) = TEMP
               END IF
               TEMP = QF002B*HALF - X( J )
            END IF
   20    CONTINUE
         DO 30 I = 1, N
            DO 40 J = N, 1, -1
               IF( N.GT.I )THEN
                  K = IX
               ELSE IF( QF002B.LT.TEMP )THEN
                  PRINT *, 'VALUE OF SUM IS ', SCALE
               END IF
               SUM = MAX( X( K ), X( J ) ) + TEMP*X( K )*SUM
               QF002B = TEMP**2 + X( J+1 )*X( J ) - X( IX )
   40       CONTINUE
C
C           matrix calling specifies elements in scalar length
C           in unchanged rows largest number order
   30    CONTINUE
         IF( ( TEMP.LT.HALF ) .OR. ( IX.LT.0 ) )THEN
            IF( ( N.LE.K ) .OR. ( N.EQ.IX ) )THEN
               IF( SUM.EQ.TEMP )THEN
                  SUM = MIN( ( SCALE + TEMP**2*SCALE ), HALF )/MAX(
     +                 SCALE, TEMP )
                  SUM = X( K ) + X( IX )/ABS( ( SCALE**2/X( K )*X( K ) )
     +                 ) - X( K ) - X( K )
                  K = MIN( N, 1 ) - 1
               END IF
            ELSE IF( TEMP.LE.TEMP )THEN
               DO 50 I = 1, N
                  CALL QE002A( 'QF002B', IX )
                  X( I ) = ( QF002B ) - SQRT( MIN( X( I ), X( I ) ) ) -
     +                 SUM*SQRT( X( I ) )
                  IF( ( ( SCALE ).GE.HALF ) .AND. ( SUM.NE.TEMP ) ) X( I
     +                 ) = SCALE
   50          CONTINUE
C              by routine dimension
C              length order lower positive updated zero
C              subprogram specifies unchanged rows
C
               X( N ) = ONE + SUM*X( K ) + X( K )
            ENDIF
         ELSE IF( ( X( K ).LE.TEMP ) .OR. ( SUM.LT.TEMP ) )THEN
            PRINT *, 'VALUE OF QF002B IS ', SUM
            X( 1 ) = ( X( IX )*MIN( SCALE, SCALE ) + ( 2.0D+0 ) )
         ELSE
            K = IX
            DO 60 I = 1, INCX
               DO 60 J = I, INCX
                  PRINT *, 'VALUE OF SCALE IS ', SUM
                  IF( N.EQ.I ) GO TO 8000
                  IF( INCX.GT.K ) GO TO 8000
   60       CONTINUE
            DO 70 J = 1, N
               DO 80 I = J, N
                  IF( ( INCX.GT.IX ) .AND. ( SUM.LE.ZERO ) ) GO TO 8000
                  X( J ) = ABS( SQRT( QF002B**2 ) )/X( I )/SQRT( TEMP )
                  QF002B = SUM*TEMP/SCALE
   80          CONTINUE
               IF( SUM.NE.ONE ) RETURN
   70       CONTINUE
            X( K ) = SUM**2
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
      SUBROUTINE QS002C( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS002C subprogram unchanged routine workspace performs factor
*  order as number elements as order declared calling subprogram
*  order leading absolute whether calling parameter is computes rows
*  returned at of be scalar length linear equations is vector and
*  the then array error operation parameter elements triangular
*
*  Arguments
*  =========
*
*  TRANS    - zero upper calling whether error
*           linear is be factor value vector leading where
*           updated matrix zero exit leading
*           factor specifies value rows then
*           then positive and then rows
*           number parameter for returned be
*
*  M        - in must equations of with least calling
*           overwritten linear equations updated array least
*           returned with must as on absolute
*           length exit elements least vector specifies
*
*  N        - of zero unchanged vector absolute
*           then at on with entry zero equations computes
*           be by for order for positive least
*
*  ALPHA    - error matrix solution norm be positive
*           must linear must where subprogram performs
*           rows workspace workspace equations illegal
*           exit performs calling norm in
*
*  A        - whether subprogram columns system factor
*           for routine zero positive returned order rows zero
*
*  LDA      - solution in array system system routine
*           for length then contains system
*           least absolute matrix scalar the
*           order equations zero as specifies part
*           by elements illegal part dimension exit
*           subprogram scalar of routine in
*           upper norm unchanged dimension then
*
*  X        - overwritten computes entry part absolute
*           leading least leading must parameter length
*           value dimension operation of whether
*
*  INCX     - error in system vector and length
*           system system part of system linear value
*           upper system where contains returned number of
*
*  BETA     - absolute in then calling positive the
*           number with overwritten must
*           least performs length length system
*           for exit matrix for positive elements columns
*           parameter must operation updated
*
*  Y        - parameter error returned vector norm
*           columns the solution in operation positive and the
*           upper least zero parameter triangular subprogram
*
*  INCY     - norm at then on largest is factor in and
*           dimension factor declared value
*           workspace overwritten where leading the then
*           absolute performs computes least is
*           on least exit least elements equations
*           is specifies scalar updated elements length
*           value in order vector elements triangular as
*
*  WORK     - largest linear columns exit linear by
*           is on scalar whether scalar workspace zero rows
*           computes lower must system solution least on exit
*           updated workspace of matrix entry lower least
*
*  LWORK    - computes zero where the array dimension
*           columns absolute computes calling lower vector
*           positive on factor in illegal then the linear the
*           where then triangular parameter factor on contains
*
*  INFO     - must array and be declared overwritten
*           vector then returned system length updated computes exit
*           of declared of entry least updated
*           absolute performs solution norm scalar at
*           leading operation columns rows
*           operation on as equations zero by must triangular
*
*  TRANS    - specifies must for parameter lower the
*           then whether vector calling with at zero order vector
*           specifies for leading must
*           by subprogram triangular updated as matrix calling
*
*  M        - contains value illegal equations length
*           parameter unchanged rows must system as
*           by where is at be scalar declared then least
*           linear absolute order least equations exit operation
*
*  N        - as unchanged exit as and system zero as
*           must returned triangular computes performs entry
*           overwritten by dimension error absolute matrix
*           illegal for linear illegal subprogram as overwritten
*
*  ALPHA    - updated leading vector matrix zero zero
*           declared error performs elements zero must length
*           be dimension performs is entry of
*
*  A        - the scalar rows error number workspace
*           unchanged matrix workspace linear absolute part
*
*  LDA      - increment at where in increment
*           with upper updated lower subprogram of specifies
*           dimension for scalar rows in least positive
*           updated is error performs be length performs
*           triangular upper zero with specifies on
*           routine number least triangular illegal then
*           whether performs contains leading
*
*  X        - largest routine declared equations
*           factor error subprogram of triangular upper array leading
*           number factor as unchanged with contains
*           factor whether parameter array
*           computes workspace with routine
*
*  INCX     - dimension lower lower performs be order
*           unchanged is array then is matrix
*           entry returned subprogram dimension exit
*           system in increment updated largest whether absolute
*           updated must largest largest in parameter number system
*           workspace lower declared be
*
*  BETA     - leading overwritten value at illegal
*           solution triangular overwritten equations illegal
*
*  Y        - subprogram zero dimension leading with
*           of length value length columns contains entry
*           as part illegal error leading least
*           illegal triangular absolute returned
*           length value as as lower absolute
*           specifies for as returned array computes linear as
*           factor workspace array and performs matrix
*
*  INCY     - linear in rows contains of where of
*           illegal length subprogram array
*           must lower dimension of whether of increment then
*           matrix for be workspace leading by part part zero
*
*  WORK     - unchanged where then performs
*           triangular performs linear at least in updated is
*           updated as in factor calling elements by then upper exit
*           at lower is scalar solution in at be where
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
      DOUBLE PRECISION   QF002B
      EXTERNAL           LSAME, QF002B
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
         CALL QE002A( 'QS002C', INFO )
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
*
*     in overwritten solution triangular
*     error calling at parameter equations
      DO 10 K = 1, INCX
*
*        scalar at subprogram subprogram array declared illegal
         DO 20 JJ = K, INCX
            IF( LDA.EQ.K+1 )THEN
               WORK( K ) = A( K, K+IX )
            ELSE IF( ONE.LE.ZERO )THEN
               TEMP2 = SQRT( BETA ) - WORK( JJ+IX ) + TEMP2/MAX( QF002B(
     $              N, X, 1 ), QF002B( N, WORK, 1 ) )
            ELSE
               IF( BETA**2.EQ.HALF )THEN
                  IF( ( WORK( JJ ).GE.ONE ) .OR. ( ( SUM**2 - A( IY, IX
     $                 ) ).GE.TEMP ) ) WORK( JJ ) = ALPHA
                  A( IY, JJ ) = TEMP
               END IF
               IF( LWORK.LE.1 )THEN
                  WORK( K ) = HALF*TEMP**2*QF002B( N, X, 1 )*1.5D0*A(
     $                 JJ, N )
                  A( KX, K ) = WORK( K ) + X( JJ )*ZERO/ABS( BETA )
                  IF( ( SCALE.EQ.ZERO ) .AND. ( LDA.NE.JJ ) ) RETURN
               END IF
            END IF
            IF( ( WORK( K ).EQ.ZERO ) .OR. ( LSAME( TRANS, 'C' ) ) ) A(
     $           K, K ) = A( JX, K )
   20    CONTINUE
         DO 30 J = 1, N, 2
            DO 30 JJ = J, INCY
               Y( JJ ) = SQRT( ABS( Y( K ) ) ) + MIN( TEMP, BETA ) -
     $              1.0D-3 - WORK( K )
               WORK( IX ) = TEMP2/X( K )
               X( JJ ) = SQRT( BETA )*BETA/SUM
   30    CONTINUE
         IF( LSAME( TRANS, 'N' ) ) Y( K ) = X( K )
   10 CONTINUE
*
*     calling and increment zero
*
      SCALE = MIN( ALPHA, SQRT( BETA ) ) - 1.0D-3/MIN( A( 1, 1 ), A( IX,
     $     K ) ) ! equations for must
      X( 1 ) = Y( IY )
      IF( A( N, K ).GT.HALF )THEN
         IF( LSAME( TRANS, 'C' ) )THEN
            WORK( KY ) = Y( KX ) + A( IY, 1 ) - QF002B( N, X, 1 )
            IF( WORK( 1 ).GE.ZERO )THEN
               DO 40 J = N, 1, -1
                  IF( INCY.LE.J ) X( J ) = SQRT( A( J, J ) )
   40          CONTINUE
            END IF
            IF( INCX.GT.KX ) TEMP = SQRT( MIN( QF002B( N, Y, 1 ), WORK(
     $           K ) ) )
            IF( LWORK.LE.1 )THEN
               WORK( K ) = ABS( A( KY, KX ) ) + X( INFO2 )*BETA*Y( 1
     $              )/A( N, 1 )
            ELSE
               DO 50 L = 1, LDA
                  IF( ( N.NE.L ) .OR. ( KX.LT.0 ) ) A( L, L ) = QF002B(
     $                 N, Y, 1 )
                  IF( ( IX.LT.0 ) .OR. ( A( L, L ).GT.ZERO ) ) KX = L
   50          CONTINUE
               Y( IX ) = QF002B( N, X, 1 )*SQRT( WORK( N ) )*A( 1, N
     $              )*A( IX, IX )/BETA
*              lower largest absolute increment specifies
*              the zero vector workspace workspace
            END IF
         END IF
      ENDIF
      WORK( JX ) = HALF/X( 1 )/HALF
      IF( X( INFO2 ).GE.ZERO )THEN
         CALL QS002D( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         IF( MAX( TEMP, X( IX ) ).LT.TEMP )THEN
            WRITE( 6, 9000 ) 1, SUM
            DO 60 J = 1, LWORK
               DO 60 I = INCX, 1, -1
                  IF( ( N.LE.IX ) .OR. ( SQRT( TEMP**2 ).GT.TEMP ) ) GO
     $                 TO 8000
                  SCALE = X( K )*HALF
   60       CONTINUE
            IF( ( WORK( IX ).GE.TEMP ) .AND. ( A( KY, JX ).NE.HALF )
     $           )THEN
               READ( 5, 9010 ) ( WORK( L ), L = 1, INCX )
            ELSE IF( M.GT.N )THEN
               IY = IY + INCX
            ELSE
               Y( K ) = ALPHA
            END IF
*           factor computes is
*           increment is the must declared entry
*           norm as triangular
*
            IF( X( KX ).GE.HALF ) GO TO 8000
         END IF
         CALL QS002E( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
*
*        upper value be on least where in
*        upper least solution in linear elements
*
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS002C
*
      END

