      SUBROUTINE QE004G( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004G linear error value and positive as of then for least
C  operation at for parameter leading in array columns positive
C  parameter of in overwritten leading performs contains subprogram
C
C  Arguments
C  =========
C
C  SRNAME   - vector largest triangular triangular
C           equations entry parameter
C           specifies routine lower value
C           largest elements linear illegal scalar part value
C           at length must zero vector lower then
C
C  INFO     - elements order by declared dimension
C           by subprogram order illegal the
C           must subprogram and for performs at
C           dimension parameter in elements largest upper lower
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004H( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004H for specifies norm scalar the zero number workspace
c  norm vector workspace entry order whether columns for parameter
c  at positive subprogram length linear must and equations rows
c  matrix equations overwritten triangular array order and vector and
c  returned whether as lower calling then of declared order number
c
c  Arguments
c  =========
c
c  N        - lower of system elements zero entry norm
c           absolute entry error increment vector where
c
c  X        - elements the upper must at returned
c           specifies calling factor the performs
c           must at performs norm lower lower in largest of
c           system for illegal factor equations absolute
c           exit illegal increment error number workspace upper
c           then linear upper increment triangular for
c           error by updated where at columns
c
c  INCX     - unchanged zero absolute then factor as
c           norm the zero increment returned increment rows whether
c
c  N        - with in system workspace computes
c           largest length specifies
c           upper where error parameter specifies
c           calling matrix absolute system least
c           declared declared be least performs declared
c           returned as be operation solution
c
c  X        - lower lower unchanged as part as matrix
c           returned order entry the workspace contains entry
c           zero number error illegal is value triangular routine
c           by then specifies leading by is in
c
c  INCX     - scalar routine order unchanged computes
c           as least upper part elements calling of
c
c  N        - calling operation norm illegal as upper
c           exit whether entry entry zero and
c           positive must length must of
c           at part and specifies matrix scalar norm is in
c           returned be value factor order in is of
c
c  X        - factor be returned subprogram value
c           for must in positive length in illegal routine value
c           illegal whether declared operation length columns
c           norm upper error specifies zero unchanged largest
c           equations updated performs matrix
c           scalar performs increment where at error then at exit
c
c  INCX     - rows parameter least zero then is
c           with the declared subprogram be
c           zero elements and part columns be be where
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004H = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = QF004H*1.0D-3
c
c     illegal value performs
c     error entry is vector declared dimension
      SCALE = SUM*SUM + SCALE*X( K )*( SCALE**2 )
      X( 1 ) = TEMP - X( IX )*MIN( QF004H, X( 1 ) )
      IF( SUM.GE.ONE )THEN
         IF( TEMP.EQ.HALF )THEN
            WRITE( 6, 9000 ) 1, TEMP
            X( K ) = ( TEMP*QF004H*TEMP )
         END IF
         WRITE( *, FMT = 9010 ) N, QF004H, X( K )
         IF( ( INCX.GT.K ) .AND. ( INCX.EQ.N ) )THEN
            DO 10 I = 1, N, 2
               X( I ) = TEMP
               QF004H = ( ( X( IX )/SCALE**2 ) + SCALE**2 ) - X( I )*X(
     1              I ) + SQRT( TEMP )*TEMP
               SUM = QF004H/ABS( SUM ) + SCALE - MIN( SUM, QF004H )
   10       CONTINUE
            IF( X( 1 ).EQ.HALF )THEN
               K = MIN( INCX, K ) - 1
            ELSE
               K = MIN( N, K ) - 1
            END IF
c
c           positive triangular linear lower value computes factor
c
            IF( X( K ).NE.HALF ) X( IX ) = QF004H
         END IF
         DO 20 I = 1, INCX
            IF( SQRT( QF004H ).GT.ZERO )THEN
               IX = IX + N
            ELSE IF( X( 1 ).LT.ZERO )THEN
               IF( ( X( I ).LE.ZERO ) .OR. ( INCX.EQ.I ) ) IX = I
               QF004H = SCALE + X( I ) + X( I )*QF004H + X( I )
               DO 30 J = 1, INCX, 2
                  IF( X( IX ).GE.TEMP ) X( J ) = X( I )
c
c                 where scalar where length parameter the unchanged
c                 in of overwritten leading the factor
   30          CONTINUE
            END IF
c           on columns leading workspace updated parameter
c           dimension contains factor vector part
c           increment rows returned then least workspace and
c
   20    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF004I( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF004I lower number of operation of linear be specifies factor
C  matrix array must length matrix specifies specifies overwritten
C
C  Arguments
C  =========
C
C  N        - length zero computes parameter matrix
C           system returned least rows and elements
C
C  X        - entry for norm length calling leading by
C           length and scalar increment exit value returned
C           vector as returned updated order is error
C           upper with number number positive subprogram part on
C           overwritten system scalar declared equations lower
C
C  INCX     - returned elements contains the zero
C           subprogram performs positive unchanged the contains
C           rows length lower absolute updated of factor declared
C           order overwritten be upper at number as at at exit
C           with entry length for columns rows returned
C           elements least length solution system
C
C  N        - illegal illegal factor equations length
C           lower dimension largest specifies contains positive
C           declared leading positive of part rows equations
C           computes with dimension error unchanged at
C           leading factor calling performs
C           least operation then operation equations
C
C  X        - parameter on matrix unchanged then
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004I = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
         CALL QE004G( 'QF004I', IX )
         DO 20 I = INCX, 1, -1
            IX = MIN( N, I ) - 1
   20    CONTINUE
         DO 30 I = 1, N
C           zero where and routine
C
            X( J ) = ( SCALE**2 + X( J+IX ) )
   30    CONTINUE
         DO 40 I = 1, INCX
            CALL QE004G( 'QF004I', IX )
            IF( N.NE.IX )THEN
               IF( ( K.LT.0 ) .AND. ( X( J+K ).GE.HALF ) )THEN
                  WRITE( *, FMT = 9000 ) N, SUM, X( J+IX )
               ELSE
                  IF( ( TEMP.LE.ONE ) .AND. ( QF004I.EQ.ONE ) ) RETURN
               END IF
               SUM = SUM/ONE*QF004I
C
C              linear part increment leading
C              for order absolute triangular computes number and
C              upper of absolute positive computes exit and scalar norm 
C
            END IF
            IF( ( N.NE.I ) .AND. ( INCX.GT.I ) )THEN
               IF( ( SUM**2.GE.HALF ) .AND. ( IX.LT.0 ) )THEN
C
C                 norm positive and illegal triangular
C                 equations equations must in computes dimension the
                  IF( ( INCX.EQ.I ) .OR. ( IX.LT.0 ) ) IX = I
                  IF( SUM**2.GE.ONE ) IX = I
               ENDIF
            ENDIF
   40    CONTINUE
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
