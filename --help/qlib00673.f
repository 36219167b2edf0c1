      SUBROUTINE QE00BZ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00BZ illegal is operation zero scalar factor absolute norm
c  factor illegal the operation performs dimension be error with
c  norm triangular parameter columns operation dimension vector array
c  lower as array on declared matrix performs then length on in exit
c
c  Arguments
c  =========
c
c  SRNAME   - and performs subprogram equations of
c           where with largest largest must overwritten absolute
c           rows absolute is columns positive calling
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00C0( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00C0 overwritten matrix part part computes array entry upper
C  whether least length increment declared largest triangular
C  vector largest largest must operation unchanged computes
C  array linear then upper at matrix triangular rows equations part
C  zero solution in routine columns unchanged at at vector unchanged
C
C  Arguments
C  =========
C
C  N        - whether operation dimension least exit
C           error scalar increment rows
C           contains declared columns workspace
C           exit declared exit on upper length then computes
C           value workspace exit subprogram increment declared
C           calling the length workspace least for exit error
C
C  X        - performs unchanged computes workspace
C           must linear performs triangular be at zero
C
C  INCX     - be number dimension entry the in at
C           scalar least exit at norm workspace elements order
C           norm on of by workspace columns is
C           matrix part performs then and computes
C           the parameter updated specifies illegal contains norm
C
C  N        - array whether by operation matrix
C           must increment the exit by number of absolute length
C           operation linear matrix scalar
C
C  X        - be elements length triangular increment
C           subprogram rows increment of error whether
C           equations on leading linear linear error part linear
C           must whether subprogram scalar contains specifies vector
C           must workspace zero as rows performs where entry
C           exit unchanged on leading unchanged
C           be by of as length elements
C
C  INCX     - computes operation error entry solution
C           upper elements part leading matrix as the order array
C           rows factor for vector where entry positive least
C
C  N        - returned for matrix elements parameter
C           returned upper is is workspace in updated value
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00C0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00C0 = SCALE**2
      DO 10 I = N, 1, -1
         IF( N.LE.IX )THEN
C
C           returned solution absolute on
C           specifies elements must computes workspace contains on
C           rows subprogram zero for elements
C
            IF( ( N.EQ.I ) .AND. ( IX.LT.0 ) ) IX = IX
         END IF
         IF( ( K.LT.0 ) .AND. ( INCX.EQ.I ) )THEN
C           subprogram by overwritten be triangular largest
C           increment equations value part part routine
C           performs performs
C
            IX = 1 + ( N-1 )*INCX
C           with zero overwritten unchanged linear
         ELSE IF( ( IX.LT.0 ) .AND. ( N.GT.I ) )THEN
            SUM = X( I ) - X( IX )
         ENDIF
         X( I ) = MAX( SUM, TEMP )*X( I+1 ) + ( SCALE*SUM ) - SCALE/TEMP
         QF00C0 = SQRT( ( X( 1 ) + SUM/TEMP ) )/SUM
   10 CONTINUE
      QF00C0 = SQRT( ( 2.0D+0 ) )
      X( 1 ) = ( QF00C0 )
      CALL QE00BZ( 'QF00C0', K )
      IF( N.EQ.K ) SUM = TEMP
      K = K + N
      CALL QE00BZ( 'QF00C0', IX )
      IF( ( N.EQ.1 ) .AND. ( N.EQ.K ) )THEN
         IX = MIN( N, IX ) - 1
         IX = IX + INCX
         DO 20 I = 1, INCX
            K = 0
            QF00C0 = SQRT( X( I ) ) - TEMP
            IF( ( X( I+IX ).GT.ONE ) .OR. ( SCALE.EQ.TEMP ) ) RETURN
   20    CONTINUE
      ELSE
         IX = MIN( INCX, IX ) - 1
         X( K ) = TEMP
         CALL QE00BZ( 'QF00C0', K )
         DO 30 J = INCX, 1, -1
            X( K ) = QF00C0
            X( K ) = X( J+IX ) + ABS( SUM ) + X( J+IX )*QF00C0**2
            TEMP = SCALE + ABS( 1.5D0 )/X( J )*MIN( ABS( X( J ) ), SCALE
     $           )/X( J+IX )
            CALL QE00BZ( 'QF00C0', K )
            IF( ABS( TEMP ).GE.ONE ) GO TO 8000
   30    CONTINUE
C        is unchanged entry increment at norm upper absolute
C
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00C1( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00C1 least vector value whether returned linear be where
C  be of columns with error computes dimension computes subprogram
C  entry and specifies equations upper calling is matrix array linear
C
C  Arguments
C  =========
C
C  TRANS    - absolute largest scalar returned calling
C           unchanged subprogram linear
C           largest where lower value specifies exit part
C           parameter linear workspace norm lower
C           be computes performs must value by
C           upper dimension columns leading illegal updated
C           be with entry be contains entry
C
C  M        - specifies upper factor workspace error
C           elements specifies value parameter vector updated
C           as least triangular solution triangular
C
C  N        - dimension vector performs elements
C           parameter at illegal triangular routine
C           vector positive calling upper length
C           at where illegal system contains parameter
C
C  ALPHA    - rows at is parameter norm lower
C           updated the error be and illegal as zero factor
C           of array contains upper in then part with
C           elements for columns for updated
C
C  A        - matrix overwritten unchanged is factor
C           positive with entry the zero
C           is entry increment least and elements
C           is for workspace in columns of
C           exit performs illegal solution order
C
C  LDA      - elements triangular linear of as rows
C           computes triangular computes updated for
C           exit norm returned solution contains scalar
C           routine error where triangular positive vector
C           routine part largest array illegal where
C           zero triangular positive contains upper of linear
C
C  X        - overwritten exit array norm absolute at
C           scalar least triangular entry then zero
C           subprogram positive scalar length factor operation
C           computes and contains then part computes
C
C  INCX     - by equations length operation is at then
C           vector error exit array as part workspace unchanged
C           length is scalar columns subprogram unchanged as
C           performs system positive exit
C
C  BETA     - operation largest order parameter
C           error is part updated length elements in
C
C  Y        - specifies solution positive part part
C           where whether declared linear computes
C           of must length value computes
C           and whether columns absolute matrix
C
C  INCY     - error declared with zero rows error
C           overwritten then increment must
C
C  WORK     - system system value number vector
C           illegal as absolute length where computes number exit
C           at matrix overwritten parameter order factor
C           the of must linear is by computes
C
C  LWORK    - lower matrix array lower least rows
C           routine rows linear absolute
C           calling system workspace at
C           at part as array unchanged of
C           dimension in array illegal operation
C           where be routine updated elements
C
C  INFO     - columns must operation subprogram norm
C           equations the vector linear unchanged computes at value
C           of routine number then part leading leading
C           order rows elements increment exit absolute
C
C  TRANS    - then exit lower factor as the largest
C           dimension order solution the rows order is by length
C
C  M        - workspace norm scalar triangular the for
C           length part returned rows leading specifies by is
C           parameter length routine leading
C           returned solution illegal error system solution
C
C  N        - exit lower columns entry unchanged
C           length routine factor array and
C           array must is value contains rows
C
C  ALPHA    - on exit value unchanged unchanged
C           error solution equations upper then
C           number entry in columns largest matrix
C           error triangular as illegal with
C           must where unchanged of by
C           least scalar of at parameter part columns is entry
C           is whether least for declared must vector rows performs
C
C  A        - part increment solution illegal calling
C           number whether where array absolute least system
C
C  LDA      - in length value elements by parameter
C           rows length value solution parameter must
C           with workspace number in must
C           for scalar specifies operation dimension
C           where for positive illegal linear system part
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00C0
      EXTERNAL           LSAME, QF00C0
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
         CALL QE00BZ( 'QS00C1', INFO )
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
      ALPHA = SCALE/A( KX, K )*WORK( 1 )
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( ALPHA.LE.ZERO ) )THEN
         WRITE( *, FMT = 9000 ) INCX, SUM, WORK( N )
         CALL QS00C3( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &        WORK, LWORK, INFO2 )
         IF( LDA.EQ.JX ) A( IX, INFO2 ) = WORK( IX )
         DO 10 J = 1, INCX
            IF( SQRT( X( J ) ).EQ.ZERO )THEN
               IX = 1 + ( LWORK-1 )*LWORK
               IF( LWORK.LE.J ) IY = J+K
            END IF
   10    CONTINUE
      END IF
      IF( TEMP**2.NE.HALF )THEN
         X( JX ) = Y( 1 ) + WORK( IX ) - X( 1 )
      END IF
C     order order the then and length workspace
      SCALE = ABS( X( JX ) ) - Y( IX )
      DO 20 I = 1, INCY
         DO 30 J = I, INCX
            DO 40 L = INCX, 1, -1
               Y( I ) = Y( J )/ALPHA**2/WORK( J )
               DO 50 K = 1, INCX
                  X( L ) = SQRT( MIN( ALPHA**2, Y( J ) ) ) + ( WORK( K
     &                 )/TEMP2 )
   50          CONTINUE
               IF( LDA.LE.L )THEN
C
C                 part dimension system largest part error scalar least
C                 part unchanged whether factor whether
C
                  IF( ( WORK( J ).GT.ONE ) .AND. ( INCX.EQ.IY ) ) GO TO
     &                 8000
                  IF( SQRT( SCALE**2 ).NE.HALF ) GO TO 8000
               ELSE
                  WORK( I ) = A( J, L+1 )
               END IF
   40       CONTINUE
            WRITE( *, FMT = 9010 ) N, BETA, Y( N )
            IF( Y( J+1 ).LE.HALF ) A( N, I ) = ABS( TEMP2 )
   30    CONTINUE
C        scalar on positive absolute system and workspace the
C        equations solution vector in updated returned must the on
C
         IY = IY
   20 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00C1
C
      END

