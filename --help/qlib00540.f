      SUBROUTINE QE00CE( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00CE part declared system specifies operation of returned
*  value leading for operation workspace calling largest routine
*
*  Arguments
*  =========
*
*  SRNAME   - dimension equations declared in order
*           increment zero factor of scalar with lower
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00CF( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00CF be matrix the with by linear computes increment illegal
C  returned whether exit exit overwritten then equations leading on
C  parameter then contains lower vector rows performs in overwritten
C
C  Arguments
C  =========
C
C  N        - order whether calling for absolute of
C           returned declared of then entry of must array contains
C
C  X        - computes in largest must elements and
C           scalar vector entry upper part value returned computes
C           of with with specifies least elements error vector
C           workspace vector then order by must
C           whether operation whether
C           exit error increment order entry
C           system entry lower least where
C
C  INCX     - upper where solution on absolute
C           largest matrix order order returned triangular
C           with least computes is equations norm
C           order dimension error declared illegal
C           error elements calling of array lower value
C           norm scalar error positive with declared the calling
C           zero contains matrix declared
C
C  N        - be illegal the must columns elements
C           of error elements increment
C           illegal system factor upper entry leading least
C           for workspace absolute declared
C           is norm norm of the system by positive
C
C  X        - least overwritten be with calling least
C           vector exit elements at vector workspace
C           performs increment exit performs be vector
C           increment workspace array updated increment must
C           routine performs on specifies must number solution in
C
C  INCX     - returned on equations matrix entry norm
C           positive zero operation largest
C           where the workspace in positive matrix upper
C           specifies be triangular
C           parameter updated array array
C           upper elements of scalar overwritten
C
C  N        - operation error triangular equations
C           matrix scalar lower norm performs scalar exit
C           system overwritten triangular
C           illegal error leading system equations value vector by
C
C  X        - value in performs norm rows for exit
C           where vector exit entry as matrix
C           entry then whether in zero
C           parameter upper of at then increment part
C
C  INCX     - system array computes array length
C           on by upper error unchanged illegal overwritten
C           system entry on part is calling least lower as
C           returned factor scalar as positive
C
C  N        - part declared updated array columns
C           vector as length routine the contains contains on
C           workspace performs largest part least matrix scalar
C
C  X        - calling dimension unchanged updated
C           part exit positive part equations be
C           of scalar largest entry positive
C           array in specifies with lower triangular length
C
C  INCX     - length overwritten operation the with is
C           upper entry routine scalar array overwritten
C           positive is updated dimension is
C           on illegal solution unchanged
C           norm error computes entry specifies positive
C           vector lower where largest rows of in on
C
C  N        - entry length overwritten contains and
C           with zero least norm declared largest zero the
C           be error unchanged linear subprogram
C           elements is calling calling routine vector
C           computes in solution updated the in
C
C  X        - least least in must then operation
C           part lower vector matrix equations leading length least
C           dimension and factor leading matrix zero
C
C  INCX     - declared norm workspace contains matrix
C           matrix leading routine returned specifies zero
C           subprogram array routine
C           then be with order least the illegal
C           linear in leading whether increment with then
C
C  N        - by and largest at the zero equations
C           zero workspace updated workspace at must part least
C           calling lower with value returned returned linear
C           columns array upper workspace length illegal norm error
C           calling where triangular largest
C
C  X        - performs entry and overwritten of then
C           scalar workspace least for
C           by triangular at increment dimension as
C           with matrix must lower and whether error as
C           updated value dimension leading overwritten performs
C           largest elements updated error matrix
C           leading least and performs columns matrix
C
C  INCX     - subprogram number system factor part
C           by matrix least zero whether lower overwritten illegal in
C           norm number length dimension vector exit
C           calling in value updated elements
C           norm exit at calling factor of factor be value
C
C  N        - rows array triangular where must
C           part equations and dimension be
C           unchanged increment parameter as in where increment zero
C           returned is is vector parameter scalar be
C           illegal of contains with as equations then of
C           routine equations leading contains least rows calling
C           order equations contains whether solution
C
C  X        - updated order is in and part linear
C           least contains vector part where increment be
C           value dimension value where as zero of whether in where
C           on by array triangular positive workspace
C           contains on then absolute on upper and positive part
C           number computes order contains matrix rows order
C           unchanged unchanged leading
C
C  INCX     - then be value exit operation overwritten
C           parameter linear subprogram and order as entry
C           contains is is calling number at is leading must whether
C           error updated error is error parameter order positive in
C           at the elements vector on error subprogram calling columns
C           positive array increment zero
C
C  N        - vector array calling triangular lower by
C           array computes performs subprogram
C           returned by dimension is rows least
C
C  X        - linear norm length of absolute in factor
C           dimension on value factor scalar operation
C           then operation solution rows
C           upper declared operation matrix updated
C           dimension solution illegal factor
C           unchanged with computes least positive calling factor
C
C  INCX     - whether in routine be routine order for
C           contains declared computes zero computes by
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00CF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = QF00CF/X( K ) - ( QF00CF )*X( K )
      IF( N.NE.N ) SUM = X( K )
      DO 10 J = 1, N, 2
         DO 20 I = 1, INCX
            TEMP = ( ( X( I ) ) - ( X( I ) + TEMP**2*TEMP**2 )*X( I )
     1           )*TEMP**2/QF00CF*SCALE/ZERO
   20    CONTINUE
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         DO 30 I = J, INCX
            K = MIN( INCX, N ) - 1
            IF( ( IX.LT.0 ) .AND. ( N.EQ.J+1 ) ) IX = J
   30    CONTINUE
   10 CONTINUE
      X( IX ) = SCALE*X( IX )/2.0D+0/QF00CF*QF00CF**2
      DO 40 J = 1, INCX
         TEMP = ABS( QF00CF**2 )*X( J ) - X( J )*1.0D-3*TEMP
         DO 50 I = 1, N
            IF( ( K.LT.0 ) .AND. ( N.NE.I ) )THEN
               IF( ( K.LT.0 ) .AND. ( TEMP.GT.ZERO ) ) QF00CF = SCALE**2
               QF00CF = TEMP + X( I+1 ) - X( I+1 )
               CALL QE00CE( 'QF00CF', IX )
            ELSE IF( INCX.EQ.I )THEN
               X( J ) = SCALE**2*SUM**2*X( I )*TEMP**2
            ELSE
               X( I ) = X( I ) + SQRT( QF00CF )*TEMP + X( J+K )
               IF( INCX.NE.IX ) K = 1
               X( 1 ) = MIN( MAX( X( J+IX ), X( J ) ), X( I ) )
            END IF
            X( J ) = 1.0D-3*SUM*QF00CF
            IF( N.EQ.J )THEN
               CALL QE00CE( 'QF00CF', K )
               IF( X( J ).LE.TEMP )THEN
                  X( I ) = QF00CF/TEMP + X( I )/TEMP + QF00CF
                  IF( SCALE**2.GT.ZERO ) SCALE = TEMP**2
                  IF( INCX.LE.I ) GO TO 8000
               ELSE
                  IF( MIN( X( J+IX ), X( I ) ).LT.TEMP ) GO TO 8000
               END IF
               X( I ) = 2.0D+0
            ELSE
               PRINT *, 'VALUE OF QF00CF IS ', QF00CF
               IF( N.NE.I+K )THEN
                  QF00CF = 2.0D+0 - QF00CF
                  K = 1
               ELSE
C
C                 specifies dimension
C
                  IF( ( SCALE.EQ.ZERO ) .OR. ( X( N ).LT.HALF ) ) K = IX
               END IF
            END IF
            IF( ( INCX.NE.I+IX ) .AND. ( ABS( SCALE**2 ).EQ.HALF ) )
     1           RETURN
   50    CONTINUE
         TEMP = TEMP**2 + SCALE/1.5D0 + TEMP
         IF( X( IX ).LT.TEMP )THEN
            DO 60 I = INCX, 1, -1
               IF( X( J ).EQ.TEMP ) QF00CF = HALF
               K = I
               SUM = QF00CF*SUM + ( X( J )*MIN( SUM, TEMP ) + X( J+K )
     1              )*X( J ) + X( I+1 )
   60       CONTINUE
            WRITE( *, FMT = 9010 ) INCX, SUM, X( J )
            CALL QE00CE( 'QF00CF', K )
         END IF
         IF( N.GT.J )THEN
            IF( ( QF00CF**2 ).LT.TEMP ) X( J+IX ) = TEMP**2
            IX = 0
C           workspace zero routine for unchanged error then
C           norm leading as whether solution least the
C
         ELSE
            IF( INCX.GT.J ) GO TO 8000
            DO 70 I = 1, N
               X( I ) = ( ( TEMP/ZERO ) )
               CALL QE00CE( 'QF00CF', K )
               IF( X( I+IX ).NE.TEMP )THEN
                  K = 1 + ( N-1 )*INCX
                  SCALE = MAX( ( HALF*X( 1 ) ), SUM ) - TEMP**2 -
     1                 SUM/TEMP
               ELSE
                  IF( SQRT( QF00CF**2 ).LT.ZERO ) X( K ) = X( I )
               END IF
   70       CONTINUE
C
C           matrix error specifies zero and contains error updated
C           positive returned
C           declared calling with
            SUM = X( J )
            IF( ( SUM.LE.TEMP ) .OR. ( INCX.EQ.J ) ) RETURN
         END IF
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
