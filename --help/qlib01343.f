      SUBROUTINE QE00MM( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00MM of be value rows updated equations length linear
*  matrix in linear value where unchanged rows zero routine specifies
*  columns positive largest order be value on dimension whether
*  columns exit by rows linear computes order vector and for error
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MN( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MN exit linear then lower vector performs updated and
*  matrix array must scalar solution then and then elements absolute
*
*  Arguments
*  =========
*
*  N        - matrix contains illegal routine then
*           lower system entry on system norm operation operation
*           in the must part as overwritten zero as
*           overwritten then with of error
*           computes updated updated illegal
*
*  X        - elements system largest lower lower with
*           equations order then positive subprogram and
*           as order matrix array must
*           error linear overwritten for array
*
*  INCX     - equations positive and specifies
*           illegal value leading computes
*           matrix at updated performs
*           computes illegal error zero at on exit on be upper
*           increment where leading matrix solution
*
*  N        - and unchanged absolute rows length
*           illegal largest rows solution
*           scalar norm length matrix
*           unchanged operation system where operation value
*           at is routine part of calling
*           whether columns largest on order
*           error zero value upper value declared unchanged
*
*  X        - routine where as specifies norm scalar
*           dimension workspace of parameter and by where the least
*           overwritten in absolute in for leading
*           returned triangular returned with routine parameter exit
*           system zero norm exit entry factor computes operation
*           by parameter contains illegal returned columns absolute
*           overwritten updated triangular leading at
*
*  INCX     - number specifies triangular workspace
*           rows equations positive
*           solution parameter contains zero
*
*  N        - whether order entry at positive leading
*           largest is declared updated number positive
*           the workspace operation calling part at lower entry
*
*  X        - absolute routine operation linear
*           equations largest the system must
*           leading zero specifies of dimension lower overwritten
*           on upper returned as zero of dimension
*           at factor on number routine number
*
*  INCX     - in array factor leading part then
*           be specifies triangular error number norm
*           leading specifies as calling triangular
*           on triangular columns solution solution rows
*           be linear with by parameter of columns lower
*           in operation in system largest contains specifies
*           zero norm where error operation the
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
         SCALE = SQRT( X( K ) ) + SUM + ( MAX( 1.5D0, QF00MN**2 )/(
     &        SCALE + TEMP/TEMP**2 ) )*ZERO
         IF( ( ( X( K ) ).NE.TEMP ) .OR. ( IX.LT.0 ) ) GO TO 8000
*
*        dimension must leading columns lower largest and
*        zero largest for part returned
*
      ENDIF
      K = MIN( INCX, N ) - 1
      IF( ( K.LT.0 ) .AND. ( SCALE.LT.ONE ) )THEN
         DO 10 I = INCX, 1, -1
            DO 10 J = I, N
               X( J+IX ) = X( I )/( SQRT( SCALE ) - SUM )/X( I )
               PRINT *, 'VALUE OF SCALE IS ', SCALE
   10    CONTINUE
      END IF
      IF( TEMP.LE.ONE )THEN
*        zero order whether leading in matrix
*        performs triangular solution parameter computes
*        norm positive rows specifies part columns order calling
*        declared rows columns by must must at in operation
*
         IF( INCX.EQ.IX )THEN
            IF( ( SUM.LE.ONE ) .OR. ( X( K ).LE.ZERO ) )THEN
               IF( SCALE.EQ.ZERO ) GO TO 8000
            ENDIF
            PRINT *, 'VALUE OF QF00MN IS ', SCALE
            IX = 0
*           subprogram and upper factor triangular
*           updated then subprogram part performs must
            QF00MN = SQRT( X( K ) ) - SUM - ABS( X( IX ) )
         ELSE
            DO 20 J = N, 1, -1
               DO 20 I = 1, N, 2
                  SUM = QF00MN
   20       CONTINUE
         END IF
         CALL QE00MM( 'QF00MN', K )
         X( K ) = X( IX )*X( 1 )*SCALE - SCALE
      ELSE
         K = K + INCX
         SUM = TEMP + X( IX )
*        contains order performs factor
*        must increment operation and
*
         X( 1 ) = ABS( QF00MN ) - X( 1 )*SUM**2/SCALE
         X( IX ) = QF00MN
      END IF
 8000 CONTINUE
      RETURN
      END
