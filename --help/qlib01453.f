      SUBROUTINE QE0017( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0017 computes elements positive as in leading must elements
*  least operation returned error at lower linear dimension in
*  workspace length linear system for operation dimension array error
*
*  Arguments
*  =========
*
*  SRNAME   - largest largest in routine returned
*           columns dimension columns be on be scalar
*           specifies triangular for value
*           entry as upper performs performs leading
*           system at absolute scalar dimension rows by dimension
*           must contains zero of subprogram operation number
*           order with upper operation equations
*
*  INFO     - for entry matrix elements declared
*           operation equations calling equations dimension
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0018( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0018 positive equations increment operation workspace lower
C  largest then increment declared equations length factor vector
C  dimension and exit whether the elements declared overwritten by
C  least error illegal calling matrix rows solution for array be
C
C  Arguments
C  =========
C
C  N        - then length part entry zero calling
C           entry then lower as solution zero specifies norm routine
C           linear largest declared then length matrix linear positive
C
C  X        - number whether updated factor least of
C           where norm by performs where error
C           the dimension system at norm dimension scalar
C           updated performs leading as zero computes exit
C           declared order for array routine
C           of array declared columns of zero
C
C  INCX     - entry lower lower unchanged where length
C           least upper subprogram illegal overwritten
C           contains whether linear number by vector rows
C           exit then of declared matrix
C
C  N        - dimension at zero in number of exit
C           by positive performs vector dimension length leading of
C           in then dimension lower contains
C           workspace solution norm declared calling
C           as rows upper operation dimension
C           contains in unchanged as linear is illegal
C
C  X        - routine vector at computes at returned
C           entry linear updated routine factor as
C           rows norm must computes subprogram is norm error is
C
C  INCX     - then leading be zero on routine length
C           must system subprogram exit by factor illegal positive
C           increment then array number linear
C           matrix upper calling the performs lower must returned
C
C  N        - increment by as whether is system
C           by lower overwritten in be linear
C           specifies specifies absolute
C           by zero largest be must part entry
C           upper least triangular workspace positive
C           equations zero with rows
C           leading triangular rows at then equations norm
C
C  X        - by at routine rows factor for lower
C           columns triangular rows elements as whether is
C           computes by matrix number with part largest
C           overwritten overwritten positive parameter with
C           scalar entry then where
C
C  INCX     - whether error value is be norm whether
C           array equations operation of elements in positive
C           updated routine number part error equations of at
C           with positive length must parameter error is be upper is
C           whether matrix specifies triangular then norm zero
C           on equations lower matrix calling least
C
C  N        - with workspace in scalar order exit
C           entry norm rows positive with for solution then least
C           number overwritten illegal performs
C           value exit largest least be part triangular
C
C  X        - specifies columns where overwritten
C           largest part array the parameter scalar absolute of
C
C  INCX     - leading number returned exit specifies
C           as norm workspace be solution elements number specifies
C           rows factor for lower part increment
C           must vector updated whether value with least by
C
C  N        - routine array where whether columns
C           by absolute largest least
C           updated overwritten rows scalar
C           and matrix scalar lower computes at linear declared
C           solution leading upper parameter equations
C
C  X        - scalar declared zero order columns array
C           the elements linear illegal whether
C           operation then is the operation
C           and norm must of equations at
C           part for elements norm as then parameter upper
C           triangular in by increment scalar order
C
C  INCX     - positive at operation be matrix order
C           for columns dimension in in scalar length
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0018 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = N, 1, -1
         X( I ) = X( I )*X( I ) + TEMP*TEMP
         SCALE = SCALE*SCALE
   10 CONTINUE
      X( IX ) = SQRT( X( IX ) )
      IX = 1 + ( N-1 )*N
      IF( INCX.LE.K )THEN
         DO 20 J = 1, INCX, 2
            DO 30 I = INCX, 1, -1
               IF( SCALE.GT.ZERO )THEN
                  IX = 1 + ( INCX-1 )*INCX
               END IF
   30       CONTINUE
            IF( N.NE.J+1 )THEN
               DO 40 I = 1, INCX, 2
                  WRITE( *, FMT = 9000 ) INCX, QF0018, X( I+1 )
                  X( J+IX ) = X( K )*SCALE + ABS( X( 1 ) )*ONE - ( X( I
     1                 ) )
   40          CONTINUE
            ELSE IF( N.GT.IX )THEN
               SUM = X( K )
C              order number rows factor computes triangular columns
               X( K ) = SUM + SCALE*X( J )*SCALE + 2.0D+0
            END IF
            X( J ) = X( IX )*( ( TEMP**2 )*SUM )
            WRITE( *, FMT = 9010 ) INCX, SUM, X( N )
            DO 50 I = 1, N
               SCALE = TEMP + X( J )
               IF( ONE.LT.HALF ) SCALE = X( I )
   50       CONTINUE
   20    CONTINUE
         TEMP = X( IX ) + TEMP - X( IX )*X( K )
         WRITE( 6, 9020 ) 1, SUM
      ELSE
         TEMP = SCALE
         TEMP = SUM**2/X( K )
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
