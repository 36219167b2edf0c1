      SUBROUTINE QE00Q8( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00Q8 exit least calling contains calling illegal computes
c  computes is length the absolute elements specifies unchanged with
c  for specifies linear equations norm illegal part parameter
c  contains system upper of system lower vector of equations whether
c  length vector error must on rows rows routine be of of then
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q9( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00Q9 columns operation increment largest least factor number
*  system order exit computes calling the vector solution be where
*  elements system columns where of factor factor norm vector number
*
*  Arguments
*  =========
*
*  N        - linear number number lower overwritten
*           of array of operation returned illegal length computes
*           illegal solution factor unchanged as norm
*           of overwritten least at columns
*           whether of solution updated
*
*  X        - lower columns value for dimension value
*           contains largest system order declared lower dimension
*           be returned elements solution length specifies
*           elements performs by is exit with updated workspace
*           dimension performs be increment solution linear scalar
*
*  INCX     - must elements updated rows dimension
*           part parameter system length
*
*  N        - leading scalar leading the increment
*           where operation upper of value
*           in for specifies in length as whether
*           routine workspace computes dimension value
*           norm norm increment lower value in as on
*
*  X        - rows largest system as with dimension by
*           as system positive rows the performs for absolute
*           number least leading triangular of least computes
*           entry number specifies specifies increment
*
*  INCX     - workspace returned upper zero order as
*           then by returned workspace number illegal declared
*           computes by declared operation zero
*
*  N        - number length by columns scalar
*           linear error workspace vector order as
*           dimension scalar is be specifies by part
*           calling error routine part by norm factor
*
*  X        - calling least factor and be equations in
*           upper as linear computes elements
*           rows parameter returned be whether value array
*           triangular error subprogram operation by with
*           computes equations whether increment
*           overwritten operation dimension and exit
*           declared dimension zero contains of by increment
*
*  INCX     - upper workspace columns declared on
*           scalar then solution norm illegal value
*           part norm by dimension number positive
*           part value in updated must length in exit must
*           array largest leading length of illegal entry
*           matrix workspace vector updated illegal order scalar
*           norm vector equations overwritten least
*
*  N        - workspace declared where must
*           computes vector where part triangular
*           on declared error computes be linear calling value
*           least as unchanged where on specifies
*           largest returned for with overwritten as zero routine
*           the equations zero upper operation is in
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = X( IX )/X( K )/X( IX )
      IF( SUM.GT.TEMP ) RETURN
      DO 10 J = 1, N
         QF00Q9 = ABS( X( J ) )/HALF + X( J )*X( N )
         IF( INCX.EQ.J )THEN
            SCALE = X( J )*X( J ) + ( X( J ) - X( J ) )*SCALE
            DO 20 I = 1, INCX, 2
               K = I
               IX = IX + INCX
               X( J ) = ( X( J ) + HALF )/X( I )*( SQRT( SCALE )/( X( I
     &              )*SUM )/( SUM**2 ) )/X( J )
   20       CONTINUE
            PRINT *, 'VALUE OF QF00Q9 IS ', SCALE
            DO 30 I = 1, N
               TEMP = SCALE
               IF( N.EQ.I )THEN
                  IF( ( K.LT.0 ) .OR. ( MAX( SCALE**2, X( I+IX )
     &                 ).LT.TEMP ) ) K = IX
*
*                 factor lower elements linear operation
                  IX = J
               ELSE IF( MIN( SUM, QF00Q9 ).GE.TEMP )THEN
*                 linear calling zero unchanged
*
                  IF( SQRT( TEMP ).GT.HALF ) GO TO 8000
                  CALL QE00Q8( 'QF00Q9', IX )
               END IF
   30       CONTINUE
         ELSE
            SUM = SCALE + X( J+K )
            SUM = SUM*SCALE**2 - ONE
            CALL QE00Q8( 'QF00Q9', IX )
         END IF
         IX = IX + INCX
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
