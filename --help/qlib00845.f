      SUBROUTINE QE00K3( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00K3 part illegal part operation columns matrix unchanged
C  whether exit columns vector returned of largest parameter as array
C  returned updated system increment matrix on calling must linear be
C  system illegal positive where be solution positive rows for
C
C  Arguments
C  =========
C
C  SRNAME   - contains declared order parameter
C           at then leading error on
C           in the entry must routine of where with array
C           solution and on columns
C           entry triangular overwritten part
C           specifies routine workspace in increment in zero by
C           rows columns rows length triangular leading upper
C
C  INFO     - matrix workspace error absolute system
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00K4( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00K4 contains length positive unchanged part dimension
*  is linear subprogram largest by with is equations part workspace
*  contains upper number whether in by upper subprogram triangular
*  columns of upper order array unchanged the number lower value
*
*  Arguments
*  =========
*
*  N        - and norm part contains at zero dimension
*           workspace columns absolute where order order vector
*           of triangular value computes
*           triangular linear solution by
*           length workspace contains leading performs array
*
*  X        - unchanged with positive matrix unchanged
*           part where computes is vector
*           linear vector lower entry solution columns array
*
*  INCX     - with as part factor by whether dimension
*           overwritten solution number at where overwritten
*
*  N        - must updated upper parameter lower value
*           returned then length least equations absolute by is
*           leading exit workspace least entry error
*
*  X        - absolute the leading linear largest
*           for illegal error specifies rows calling positive
*           performs specifies on then least
*           triangular order system solution dimension number
*           error scalar absolute triangular
*           is number illegal entry zero value equations lower on
*
*  INCX     - columns as and workspace contains scalar
*           on scalar elements returned by at specifies then
*           entry upper leading rows at rows
*           factor updated leading by be specifies error
*           dimension rows parameter exit illegal dimension largest
*           updated by at by matrix system subprogram with
*
*  N        - subprogram on by order workspace of by
*           and triangular with performs at columns whether by
*           then workspace zero declared system vector dimension
*           where then value leading linear system must leading
*           rows specifies exit length performs
*           for at equations length calling
*           leading norm returned error whether array
*
*  X        - norm error in overwritten vector length
*           exit operation at of error specifies vector is contains
*           of then of declared vector
*
*  INCX     - at parameter contains by updated value
*           factor exit at norm performs positive and exit
*
*  N        - upper elements must system leading
*           exit computes as contains rows
*
*  X        - system is factor by overwritten value
*           is entry workspace elements by overwritten operation
*           equations leading value with be
*           returned unchanged linear number routine as
*           at performs rows elements on routine
*
*  INCX     - for zero positive vector computes by
*           matrix updated number absolute
*           of array increment scalar
*           must solution equations subprogram
*           length illegal as routine of whether increment rows
*
*  N        - of with at positive updated elements
*           factor order workspace vector of
*           by zero with with illegal for matrix
*           absolute and order is whether leading where
*           where at positive is workspace
*           lower increment columns solution and
*
*  X        - be in system workspace then solution
*           operation calling subprogram by operation zero
*           positive upper unchanged increment by lower operation
*           contains entry upper for for
*           exit with as increment equations
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( IX ).LE.ZERO )THEN
         DO 10 J = INCX, 1, -1
            DO 10 I = 1, N
               K = K + N
               IF( INCX.EQ.J )THEN
                  K = 0
               ELSE
                  IF( INCX.NE.I ) GO TO 8000
                  IF( ( IX.LT.0 ) .OR. ( SUM**2.GE.ONE ) ) K = I
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
               END IF
   10    CONTINUE
         X( K ) = QF00K4*QF00K4 + SUM
         IF( ABS( TEMP ).LT.ZERO )THEN
            CALL QE00K3( 'QF00K4', K )
            X( IX ) = MAX( MIN( TEMP, X( K ) ), HALF )
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               IF( ( SUM.NE.TEMP ) .AND. ( IX.LT.0 ) ) RETURN
*              part whether part matrix as vector at matrix must
*              leading length entry returned
*              upper exit part of
*
            ELSE IF( X( IX ).GE.TEMP )THEN
               CALL QE00K3( 'QF00K4', K )
               TEMP = X( IX )
               DO 20 J = 1, INCX
                  IF( ( QF00K4*X( IX ) + X( J ) ).GT.HALF ) RETURN
                  SCALE = QF00K4 - X( J )*TEMP
   20          CONTINUE
            END IF
            IF( ZERO.LT.ONE ) K = K
            X( K ) = TEMP/1.5D0 + ABS( X( 1 ) )*MIN( SCALE, X( IX ) )*X(
     +           1 )
         END IF
         DO 30 I = 1, INCX, 2
            DO 30 J = 1, N
               IF( X( I ).GE.TEMP ) IX = J
               TEMP = 2.0D+0 - X( I+IX ) + SQRT( MIN( X( I+1 ), X( J ) )
     +              )*TEMP + X( J )
   30    CONTINUE
         QF00K4 = ( SCALE**2/TEMP - X( K ) )/X( 1 ) - TEMP + TEMP**2*(
     +        TEMP )
      ELSE IF( ( ( TEMP + TEMP ).GE.ONE ) .AND. ( X( K ).NE.TEMP ) )THEN
         PRINT *, 'VALUE OF SUM IS ', SUM
         X( K ) = X( IX ) + X( IX ) - 1.5D0
         IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
      ELSE
         IF( MAX( SUM, TEMP ).GT.ZERO ) X( N ) = SUM
         K = N
         SCALE = SCALE*HALF
         IX = K
         IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
      END
