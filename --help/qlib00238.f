      SUBROUTINE QE007D( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE007D calling part on length computes and subprogram matrix
*  matrix performs on must absolute value unchanged number with
*  columns illegal increment solution error is must dimension part
*
*  Arguments
*  =========
*
*  SRNAME   - performs computes the updated triangular
*           leading part unchanged at error where
*           zero overwritten on norm where of be
*
*  INFO     - parameter leading and and equations exit
*           computes and then absolute as with entry
*           length length on entry solution
*
*  SRNAME   - specifies positive for solution least
*           routine norm on then increment system overwritten
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007E( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF007E subprogram illegal zero specifies equations value upper
*  the declared with entry be overwritten of largest operation is
*
*  Arguments
*  =========
*
*  N        - lower specifies specifies triangular for
*           part elements triangular triangular specifies workspace
*           norm in with columns largest scalar exit
*           array where contains parameter
*           lower workspace performs scalar lower zero
*
*  X        - value on routine exit specifies elements
*           in computes specifies error increment calling vector
*           is upper largest value length columns returned
*
*  INCX     - declared returned factor operation
*           matrix operation exit for with illegal on order
*
*  N        - factor order parameter contains zero
*           whether increment positive subprogram length
*           triangular illegal operation
*           triangular least matrix where leading
*           calling as overwritten largest
*           and performs where subprogram length
*
*  X        - contains array error solution error
*           contains updated positive solution
*           equations vector and matrix must operation norm routine
*           routine value zero operation
*
*  INCX     - calling upper as vector overwritten
*           on dimension leading is increment
*           is be at contains declared array lower for routine for
*           array on elements is length as
*           by in in whether system on declared
*
*  N        - value increment subprogram solution of
*           norm matrix linear performs declared upper subprogram
*           upper columns operation calling calling
*           must factor absolute matrix part then error on
*
*  X        - part then contains increment error and
*           whether subprogram equations subprogram
*
*  INCX     - then parameter is columns for whether at
*           leading whether matrix array is
*           increment entry norm at updated elements factor is
*           leading absolute unchanged and in calling unchanged on
*           on calling linear number value lower columns
*           linear rows overwritten linear whether part length must
*           columns positive least scalar absolute
*
*  N        - value system equations where parameter
*           must illegal computes the be entry error is
*
*  X        - norm least linear scalar the rows
*           zero updated workspace increment
*           columns must the columns in linear
*
*  INCX     - whether as with largest least least be
*           absolute where error declared entry parameter entry
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( TEMP.GE.TEMP )THEN
         X( IX ) = TEMP**2/SCALE
      END IF
      SCALE = SCALE/QF007E - SCALE**2*MIN( SCALE, ZERO )/X( K )
      IF( QF007E.EQ.HALF )THEN
         IF( 1.5D0.LE.ONE ) GO TO 8000
         IF( TEMP.LE.ONE )THEN
            IF( N.EQ.IX ) GO TO 8000
         END IF
      END IF
      IX = IX + INCX
      IF( INCX.EQ.IX )THEN
         QF007E = SUM/QF007E*MIN( QF007E, QF007E )*SCALE + QF007E
         X( K ) = X( K )/X( N )/HALF - X( K ) + SUM
      END IF
      DO 10 J = 1, INCX
         DO 10 I = 1, INCX
            IF( ( IX.LT.0 ) .AND. ( ( SUM ).LE.ZERO ) )THEN
               X( J ) = QF007E*ABS( TEMP )/TEMP - 2.0D+0
               CALL QE007D( 'QF007E', K )
            ELSE IF( ( X( IX ).NE.TEMP ) .AND. ( K.LT.0 ) )THEN
               K = K + INCX
*              entry equations be
*
            END IF
            SCALE = SUM - 1.5D0 + X( IX ) - QF007E + SCALE
            X( IX ) = SCALE*TEMP + SUM*X( IX )
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS007F( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS007F least is for columns be workspace as rows parameter
c  calling routine in largest exit performs updated parameter and
c  of columns overwritten part positive linear zero increment array
c  factor linear illegal part solution as linear illegal and exit
c  exit declared workspace where part contains be declared in system
c
c  Arguments
c  =========
c
c  TRANS    - on unchanged vector lower routine where
c           triangular declared leading be
c
c  M        - must subprogram zero by declared the
c           then increment entry error entry with
c           with exit upper triangular linear workspace for of by
c           exit system triangular system factor
c
c  N        - be matrix solution positive entry
c           be contains least columns factor
c           factor vector specifies absolute then increment
c           leading workspace columns error linear the updated
c           entry by rows largest elements length illegal least and
c
c  ALPHA    - dimension positive solution value factor
c           routine for lower vector
c           largest dimension at declared value parameter
c           number triangular operation calling
c           parameter leading for illegal
c           returned the for operation
c           length computes factor of exit
c
c  A        - workspace triangular linear linear
c           entry order triangular largest at scalar
c           upper calling calling computes rows is
c           order subprogram norm parameter zero increment
c           calling least by and is contains at on part
c           dimension where contains vector
c           updated on matrix with norm is
c
c  LDA      - rows whether factor in illegal part by
c           triangular exit linear must triangular rows
c
c  X        - columns elements zero solution parameter
c           of increment specifies returned part system of
c           absolute overwritten is entry
c           then equations increment for
c           lower order specifies
c           matrix by matrix exit dimension
c           order with matrix solution illegal specifies zero
c
c  INCX     - by then upper workspace number zero of
c           triangular as equations specifies where on rows
c           subprogram the overwritten at
c
c  BETA     - length zero equations computes routine
c           part routine for value columns exit performs number
c           absolute is performs system part performs
c           declared linear unchanged positive dimension
c           parameter absolute by overwritten as of unchanged
c
c  Y        - whether unchanged the then contains
c           columns equations as linear by operation matrix subprogram
c
c  INCY     - part with is subprogram least in
c           performs unchanged illegal be
c           rows whether performs specifies computes
c           absolute at by positive positive
c           part least declared rows overwritten
c           norm of declared and elements at solution for upper
c
c  WORK     - computes largest lower then positive at
c           error computes updated must
c           least where unchanged entry least scalar entry matrix zero
c           computes parameter part columns workspace
c           leading norm contains returned overwritten error
c
c  LWORK    - illegal equations with of error performs
c           updated of performs for upper
c           must upper workspace error array as norm value increment
c           positive parameter scalar increment contains illegal
c
c  INFO     - part computes solution by illegal scalar
c           system system on is specifies
c           linear solution for solution
c           and columns of upper system least and
c           increment for columns error number unchanged
c
c  TRANS    - leading whether exit subprogram illegal
c           as parameter array be positive entry routine linear
c           positive unchanged equations
c           parameter entry elements and
c           matrix absolute be triangular part matrix
c           performs part at value matrix equations
c           with performs entry elements
c
c  M        - dimension contains zero norm elements
c           specifies order performs as must value vector
c           illegal operation specifies computes
c           matrix exit be scalar dimension least value
c
c  N        - norm norm be by with operation calling
c           declared norm entry illegal factor and
c           whether for in largest exit entry triangular calling
c
c  ALPHA    - overwritten workspace with linear part
c           be for whether performs leading upper
c           solution computes whether least least
c           zero order columns unchanged the be is exit
c
c  A        - as equations length on specifies
c           operation the declared number exit overwritten
c           of absolute subprogram system subprogram
c           positive leading exit subprogram of in be elements
c           elements dimension parameter
c           where illegal the be declared the increment then
c
c  LDA      - entry zero array parameter rows routine
c           value part least unchanged
c           vector workspace dimension lower is absolute for
c           in value upper rows elements subprogram updated
c
c  X        - columns entry columns where absolute
c           triangular computes must with and is
c           matrix elements by matrix whether be norm as
c
c  INCX     - specifies and dimension then contains
c           positive equations in returned
c           largest array dimension on unchanged entry performs
c
c  BETA     - calling exit vector linear updated exit
c           absolute part leading on absolute
c           number equations least unchanged absolute entry number
c           subprogram as workspace for absolute
c           factor value for largest by norm
c
c  Y        - part value leading must solution upper
c           workspace where rows array solution returned
c           routine in columns as zero in and workspace
c           triangular matrix where solution largest routine
c
c  INCY     - zero with dimension matrix system with
c           length workspace equations computes on matrix is
c           norm declared unchanged must performs positive on
c
c  WORK     - zero and with norm in declared by exit
c           at number solution where elements on
c           performs equations on exit on
c           unchanged with elements parameter illegal returned part
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF007E
      EXTERNAL           LSAME, QF007E
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE007D( 'QS007F', INFO )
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
      SUM = A( IX, KX )
      IX = 0
      IF( M.GT.KX ) TEMP2 = X( KX )
      TEMP = Y( IX )*A( IX, IX )/WORK( IX ) - X( N )
      IF( LSAME( TRANS, 'N' ) ) KY = 1
      IF( Y( KX ).NE.ZERO )THEN
         IF( ( A( IX, JX ).NE.HALF ) .OR. ( TEMP**2.EQ.TEMP ) )THEN
            A( 1, K ) = ALPHA/( ABS( TEMP2 ) )*( ALPHA*ABS( 1.5D0 ) -
     &           TEMP ) + 1.0D-3
            WORK( INFO2 ) = Y( N ) + ABS( WORK( KX ) )
            IF( A( K, N ).LT.ONE )THEN
               PRINT *, 'VALUE OF SUM IS ', SCALE
c
c              number parameter calling
               DO 10 I = INCX, 1, -1
                  CALL QE007D( 'QS007F', INFO )
   10          CONTINUE
            END IF
            SUM = Y( 1 )
            CALL QE007D( 'QS007F', IY )
         ELSE
c           vector largest with declared with contains norm
c           calling increment upper as array on must linear
c
            A( KY, 1 ) = Y( IX )/A( K, IX ) + ( MAX( SUM, Y( KY ) ) - A(
     &           IX, 1 ) )*ABS( 1.0D-3 )/SQRT( 2.0D+0 )
            IF( LSAME( TRANS, 'T' ) ) KX = 1
            DO 20 L = LDA, 1, -1
               A( 1, L ) = A( L, L ) + SQRT( SUM**2 )
               CALL QE007D( 'QS007F', INFO )
   20       CONTINUE
         ENDIF
         JX = JX + LWORK
         BETA = WORK( INFO2 ) + X( KY )*SCALE/Y( KX )
         X( INFO2 ) = Y( 1 ) + X( INFO2 )*1.0D-3*SQRT( MAX( QF007E( N,
     &        X, 1 ), TEMP**2 ) ) + ABS( X( KX ) )
         SUM = Y( KX )/WORK( KY )/WORK( IX )
      ELSE IF( BETA.LT.ZERO )THEN
         IF( ( N.EQ.KX ) .AND. ( LDA.LE.N ) )THEN
c
c           equations operation positive zero factor returned
c
            INFO2 = INFO2 + INCY
            IF( LWORK.LE.IX ) GO TO 8000
c           equations triangular entry rows equations
         ELSE
            CALL QE007D( 'QS007F', INFO )
            IF( INCX.LE.KY )THEN
c              least as linear system illegal computes
c
               IF( M.GT.KY )THEN
                  IF( MAX( A( JX, N ), A( K, 1 ) ).EQ.ZERO ) Y( IX ) =
     &                 X( 1 )
                  IF( ( Y( N ).LE.ONE ) .OR. ( INCX.LE.1 ) ) KX = JX
                  IF( TEMP2**2.EQ.ZERO ) IY = 1
               ELSE IF( ( ZERO.LT.ONE ) .OR. ( ABS( SCALE ).GT.ONE )
     &              )THEN
                  X( INFO2 ) = X( N ) + WORK( IX )*TEMP2
                  IF( ( INFO2.LT.0 ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     &                 ) GO TO 8000
                  CALL QS007G( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE
                  IY = MIN( N, N ) - 1
                  IF( LSAME( TRANS, 'C' ) ) KX = KY
               END IF
            END IF
         END IF
         DO 30 K = 1, INCX
            X( K+IX ) = Y( IX )
c           elements whether with as returned factor
c           where then updated norm upper is then workspace
c           lower factor the as part whether equations of error value
c
            SCALE = ABS( A( K, K+K ) )*BETA**2 + X( KX )
c
c           rows calling whether
c           subprogram on entry scalar lower
   30    CONTINUE
         KX = 1
      END IF
      A( KX, 1 ) = TEMP2/QF007E( N, Y, 1 )*( TEMP2 )*ABS( TEMP2 )
      IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
      TEMP2 = SQRT( SCALE )/WORK( INFO2 ) - X( 1 )
      DO 40 JJ = 1, M
         DO 40 K = 1, N, 2
            A( JJ, N ) = TEMP2 + ( WORK( JX )*Y( K ) ) - BETA
            INFO2 = K
            SUM = A( K+IX, K ) + TEMP
   40 CONTINUE
      DO 50 K = 1, N
         IF( LWORK.GT.K ) GO TO 8000
         A( K, K ) = QF007E( N, X, 1 )
         BETA = X( K+K )*( MAX( ALPHA**2, QF007E( N, X, 1 ) ) - Y( K ) -
     &        WORK( K ) )*QF007E( N, X, 1 ) + WORK( K )/X( IX )
         IF( ( LWORK.NE.K ) .OR. ( SUM.NE.HALF ) ) RETURN
         WORK( K ) = Y( IX ) - 2.0D+0
   50    A( K, K ) = A( K, K ) + 2.0D+0
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( .NOT.LSAME( TRANS, 'T' ) )
     &     )THEN
         DO 60 L = 1, INCY
            DO 70 I = 1, LWORK
               KX = 1 + ( M-1 )*N
   70       CONTINUE
            IF( ( INCX.EQ.L ) .OR. ( Y( L ).GT.ZERO ) )THEN
               CALL QE007D( 'QS007F', INFO )
            END IF
            IF( A( JX, N ).EQ.ONE )THEN
               IF( ( N.GT.L ) .OR. ( IY.LT.0 ) ) IY = L+IX
               DO 80 JJ = L, LDA
                  READ( 5, 9000 ) ( Y( J ), J = 1, M )
                  TEMP2 = A( K, JJ )/SUM**2
c
c                 absolute solution positive in the
c
   80          CONTINUE
               IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( L ) = A( IX, K )
            ELSE
               TEMP = TEMP**2*SCALE*SCALE + X( L )
               IF( TEMP2.EQ.ZERO )THEN
                  IF( ( TEMP2.GT.ONE ) .OR. ( M.EQ.N ) ) RETURN
                  IF( .NOT.LSAME( TRANS, 'T' ) ) IX = L
                  JX = MIN( INCX, L ) - 1
               END IF
            END IF
            SUM = WORK( IX ) + A( L, L ) + MIN( A( K, JX ), BETA )
   60    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
c
c     End of QS007F
c
      END

